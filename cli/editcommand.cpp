/*
 * Runs every profile-changing command in a fixed order: check FILE and -o/-i, load FILE into a
 * Registry, let the subclass's edit change it, flush what was reported, then save to the output.
 * Subclasses add their own options through addEditOptions, after -o and -i. report() sends their
 * messages to standard error when the profile itself goes to standard output, so the two streams
 * never mix.
 */
#include "editcommand.h"

#include "console.h"
#include "exitcode.h"
#include "profilestore.h"

#include <tamarin.h>

#include <QCommandLineParser>

namespace {

const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
                                      QStringLiteral("Writes the result to OUT instead of FILE; '-' is standard output."),
                                      QStringLiteral("OUT"));
const QCommandLineOption inPlaceOption({QStringLiteral("i"), QStringLiteral("in-place")},
                                       QStringLiteral("Rewrites FILE (the default without -o)."));

} // namespace

void EditCommand::addOptions(QCommandLineParser &parser) const
{
    parser.addOption(outputOption);
    parser.addOption(inPlaceOption);
    addEditOptions(parser);
}

// The default adds nothing, for commands without options of their own.
void EditCommand::addEditOptions(QCommandLineParser &) const {}

QTextStream &EditCommand::report() const
{
    return m_profileToStandardOutput ? Console::err() : Console::out();
}

int EditCommand::run(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("FILE is missing"));
    if (parser.isSet(outputOption) && parser.isSet(inPlaceOption))
        return usageError(QStringLiteral("-i and -o exclude each other"));
    const QString input = arguments.first();
    // Without -o the output is FILE itself, so -i only has to be checked against -o and against
    // '-'.
    const QString output = parser.isSet(outputOption) ? parser.value(outputOption) : input;
    if (output.isEmpty())
        return usageError(QStringLiteral("-o needs a file name"));
    // Reading '-' without -o also makes the output '-', so the edited profile goes to standard
    // output.
    if (input == QLatin1String("-") && parser.isSet(inPlaceOption))
        return usageError(QStringLiteral("standard input cannot be edited in place"));
    // This is set before edit runs, because report() reads it during edit.
    m_profileToStandardOutput = output == QLatin1String("-");

    Tamarin::Registry registry;
    if (const int loaded = ProfileStore::load(input, registry); loaded != ExitOk)
        return loaded;
    // Only the positional arguments after FILE reach edit; the arguments ['p.xml', 'root/a'] pass
    // ['root/a'].
    if (const int edited = edit(registry, parser, arguments.mid(1)); edited != ExitOk)
        return edited;
    // What the command reported must reach the user before the change is
    // written: all or nothing.
    if (!Console::flush())
        return Console::reportWriteFailure();
    return ProfileStore::save(registry, output);
}
