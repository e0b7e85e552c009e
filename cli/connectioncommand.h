#pragma once

#include "editcommand.h"

// connection: sets or clears the connection the client starts of its own
// accord, by the rules of the editor's connection page.
class ConnectionCommand final : public EditCommand
{
public:
    QString name() const override;
    QString synopsis() const override;
    QString summary() const override;

protected:
    void addEditOptions(QCommandLineParser &parser) const override;
    int edit(Tamarin::Registry &registry, const QCommandLineParser &parser, const QStringList &arguments) override;
};
