#pragma once

#include "editcommand.h"

// retarget: moves a profile to another platform as the editor's platform page
// does, and reports the settings the change drops, turns custom or resets.
class RetargetCommand final : public EditCommand
{
public:
    QString name() const override;
    QString synopsis() const override;
    QString summary() const override;

protected:
    void addEditOptions(QCommandLineParser &parser) const override;
    int edit(Tamarin::Registry &registry, const QCommandLineParser &parser, const QStringList &arguments) override;
};
