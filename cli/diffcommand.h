#pragma once

#include "command.h"

// diff: compares two profiles key by key and file by file; exit 1 when they
// differ.
class DiffCommand final : public Command
{
public:
    QString name() const override;
    QString synopsis() const override;
    QString summary() const override;
    void addOptions(QCommandLineParser &parser) const override;
    int run(const QCommandLineParser &parser, const QStringList &arguments) override;
};
