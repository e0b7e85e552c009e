#pragma once

#include "command.h"

class QTextStream;

namespace Tamarin {
class Registry;
}

// A command that changes a profile: reads FILE over its platform's defaults,
// applies the change in memory and writes the result only when all of it
// succeeded. The result replaces FILE (-i, the default) or goes to -o OUT,
// "-" being standard output.
class EditCommand : public Command
{
public:
    void addOptions(QCommandLineParser &parser) const final;
    int run(const QCommandLineParser &parser, const QStringList &arguments) final;

protected:
    virtual void addEditOptions(QCommandLineParser &parser) const;
    // arguments: the positional arguments after FILE. Anything but ExitOk
    // leaves every file as it was.
    virtual int edit(Tamarin::Registry &registry, const QCommandLineParser &parser, const QStringList &arguments) = 0;
    // Where to tell the user what was done: standard output, unless the
    // profile itself goes there.
    QTextStream &report() const;

private:
    bool m_profileToStandardOutput = false;
};
