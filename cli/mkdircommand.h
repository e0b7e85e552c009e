#pragma once

#include "editcommand.h"

// mkdir: creates a custom directory, or a new entry of a template list
// (connections, printers, ...), named by a fresh braced UUID unless named.
class MkdirCommand final : public EditCommand
{
public:
    QString name() const override;
    QString synopsis() const override;
    QString summary() const override;

protected:
    int edit(Tamarin::Registry &registry, const QCommandLineParser &parser, const QStringList &arguments) override;
};
