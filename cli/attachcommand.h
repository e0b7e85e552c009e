#pragma once

#include "editcommand.h"

// attach: adds a file, a symbolic link or a directory to place on the client;
// an entry of the same path is replaced.
class AttachCommand final : public EditCommand
{
public:
    QString name() const override;
    QString synopsis() const override;
    QString summary() const override;

protected:
    void addEditOptions(QCommandLineParser &parser) const override;
    int edit(Tamarin::Registry &registry, const QCommandLineParser &parser, const QStringList &arguments) override;
};
