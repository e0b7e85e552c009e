#pragma once

#include "editcommand.h"

// mkkey: creates a custom key, optionally with its type and value.
class MkkeyCommand final : public EditCommand
{
public:
    QString name() const override;
    QString synopsis() const override;
    QString summary() const override;

protected:
    void addEditOptions(QCommandLineParser &parser) const override;
    int edit(Tamarin::Registry &registry, const QCommandLineParser &parser, const QStringList &arguments) override;
};
