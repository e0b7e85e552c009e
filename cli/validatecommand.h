#pragma once

#include "command.h"

// validate: checks a profile against its platform; exit 1 with findings.
class ValidateCommand final : public Command
{
public:
    QString name() const override;
    QString synopsis() const override;
    QString summary() const override;
    void addOptions(QCommandLineParser &parser) const override;
    int run(const QCommandLineParser &parser, const QStringList &arguments) override;
};
