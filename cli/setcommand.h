#pragma once

#include "editcommand.h"

// set: changes values with the registry editor's checks; all or nothing.
class SetCommand final : public EditCommand
{
public:
    QString name() const override;
    QString synopsis() const override;
    QString summary() const override;

protected:
    int edit(Tamarin::Registry &registry, const QCommandLineParser &parser, const QStringList &arguments) override;
};
