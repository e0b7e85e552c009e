#pragma once

#include "command.h"

// get: the value of a key, or the children of a directory, one per line.
class GetCommand final : public Command
{
public:
    QString name() const override;
    QString synopsis() const override;
    QString summary() const override;
    void addOptions(QCommandLineParser &parser) const override;
    int run(const QCommandLineParser &parser, const QStringList &arguments) override;
};
