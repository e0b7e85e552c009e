#pragma once

#include "editcommand.h"

// detach: removes attached files by their path on the client.
class DetachCommand final : public EditCommand
{
public:
    QString name() const override;
    QString synopsis() const override;
    QString summary() const override;

protected:
    void addEditOptions(QCommandLineParser &parser) const override;
    int edit(Tamarin::Registry &registry, const QCommandLineParser &parser, const QStringList &arguments) override;
};
