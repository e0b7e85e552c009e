#pragma once

#include <QStringList>

#include <memory>
#include <vector>

class Command;

// Finds the sub-command named on the command line, reads the options every
// command shares and runs it.
class CommandLine final
{
public:
    CommandLine();
    ~CommandLine();

    // A result that could not be written to standard output ends with
    // ExitFile, whatever the command gave.
    int run(const QStringList &arguments);

private:
    int runCommand(const QStringList &arguments);
    Command *find(const QString &name) const;
    void printUsage(bool toError) const;

    std::vector<std::unique_ptr<Command>> m_commands;
};
