#pragma once

#include "command.h"

// defaults: the default tree of a platform with types, defaults, regular
// expressions and descriptions; template lists show their "{UUID}" shape.
class DefaultsCommand final : public Command
{
public:
    QString name() const override;
    QString synopsis() const override;
    QString summary() const override;
    void addOptions(QCommandLineParser &parser) const override;
    int run(const QCommandLineParser &parser, const QStringList &arguments) override;
};
