#pragma once

#include "command.h"

// show: the target, every setting that differs from its default and the
// attached files of a profile.
class ShowCommand final : public Command
{
public:
    QString name() const override;
    QString synopsis() const override;
    QString summary() const override;
    void addOptions(QCommandLineParser &parser) const override;
    int run(const QCommandLineParser &parser, const QStringList &arguments) override;
};
