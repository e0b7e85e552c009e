#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

// One sub-command of the tool: its name, its help and its work. The parser
// has already read the options every command shares (--defaults, --verbose).
class Command
{
public:
    virtual ~Command() = default;

    virtual QString name() const = 0;
    virtual QString synopsis() const = 0; // the arguments after the name
    virtual QString summary() const = 0;
    virtual void addOptions(QCommandLineParser &parser) const;
    // arguments: the positional arguments after the command's name.
    virtual int run(const QCommandLineParser &parser, const QStringList &arguments) = 0;

protected:
    // Reports a mistake in the command line; gives ExitUsage.
    int usageError(const QString &message) const;
};
