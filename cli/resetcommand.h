#pragma once

#include "editcommand.h"

// reset: puts keys, or whole directories, back to their defaults. Keys and
// directories the platform lacks go away.
class ResetCommand final : public EditCommand
{
public:
    QString name() const override;
    QString synopsis() const override;
    QString summary() const override;

protected:
    int edit(Tamarin::Registry &registry, const QCommandLineParser &parser, const QStringList &arguments) override;
};
