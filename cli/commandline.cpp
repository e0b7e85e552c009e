/*
 * Dispatches the tool's command line to one of its sub-commands. run calls runCommand and then
 * flushes the console, so a lost write to standard output overrides the command's exit code.
 * runCommand finds the command name among the raw arguments and removes it. It then builds one
 * parser from the shared options plus the command's own, applies --verbose and --defaults, and
 * calls the command's run with the remaining positional arguments. The constructor fills the
 * command list once and owns it; its order is the order of the usage listing.
 */
#include "commandline.h"

#include "attachcommand.h"
#include "connectioncommand.h"
#include "console.h"
#include "defaultscommand.h"
#include "detachcommand.h"
#include "diffcommand.h"
#include "exitcode.h"
#include "getcommand.h"
#include "messagefilter.h"
#include "mkdircommand.h"
#include "mkkeycommand.h"
#include "newcommand.h"
#include "resetcommand.h"
#include "retargetcommand.h"
#include "setcommand.h"
#include "showcommand.h"
#include "validatecommand.h"

#include <tamarin.h>

#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace {

const QString defaultsOptionName = QStringLiteral("defaults");

// The command is the first argument that is neither an option nor the value
// of --defaults, so shared options may come before it.
qsizetype commandIndex(const QStringList &arguments)
{
    // Starts at 1 because index 0 is the program name. For example, in "rirezav-profile --defaults
    // /d --verbose show x", /d is skipped as the value of --defaults and --verbose as an option,
    // so the result is 4 for "show". "--" makes the next argument the command, or gives -1 when
    // nothing follows it. "--defaults=/d" is a single argument starting with '-', so it is skipped
    // whole.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--defaults")) {
            ++i;
            continue;
        }
        if (argument == QLatin1String("--"))
            return i + 1 < arguments.size() ? i + 1 : -1;
        if (!argument.startsWith(QLatin1Char('-')))
            return i;
    }
    return -1;
}

} // namespace

CommandLine::CommandLine()
{
    m_commands.push_back(std::make_unique<NewCommand>());
    m_commands.push_back(std::make_unique<ShowCommand>());
    m_commands.push_back(std::make_unique<GetCommand>());
    m_commands.push_back(std::make_unique<SetCommand>());
    m_commands.push_back(std::make_unique<ResetCommand>());
    m_commands.push_back(std::make_unique<MkdirCommand>());
    m_commands.push_back(std::make_unique<MkkeyCommand>());
    m_commands.push_back(std::make_unique<AttachCommand>());
    m_commands.push_back(std::make_unique<DetachCommand>());
    m_commands.push_back(std::make_unique<ConnectionCommand>());
    m_commands.push_back(std::make_unique<RetargetCommand>());
    m_commands.push_back(std::make_unique<DiffCommand>());
    m_commands.push_back(std::make_unique<ValidateCommand>());
    m_commands.push_back(std::make_unique<DefaultsCommand>());
}

CommandLine::~CommandLine() = default;

// Searches linearly by exact name and returns null for an unknown name, which runCommand reports.
Command *CommandLine::find(const QString &name) const
{
    for (const auto &command : m_commands) {
        if (command->name() == name)
            return command.get();
    }
    return nullptr;
}

void CommandLine::printUsage(bool toError) const
{
    // Help that was asked for goes to standard output; usage printed after a mistake goes to
    // standard error.
    QTextStream &stream = toError ? Console::err() : Console::out();
    stream << "Usage: rirezav-profile [--defaults DIR] [--verbose] COMMAND [options] ARGUMENTS\n\n"
           << "Prepares thin-client profiles from the shell, as the editor does.\n\nCommands:\n";
    for (const auto &command : m_commands)
        stream << "  " << command->name().leftJustified(12) << command->summary() << '\n';
    stream << "\nShared options:\n"
           << "  --defaults DIR  read the default sets from DIR/defaults_SET/COMPONENT/default.xml\n"
           << "  --verbose       show the settings library's warnings\n"
           << "\n'rirezav-profile COMMAND --help' describes a command. Exit codes: 0 success,\n"
           << "1 differences or findings, 2 usage errors, 3 unreadable or unwritable files.\n";
    stream.flush();
}

int CommandLine::run(const QStringList &arguments)
{
    const int result = runCommand(arguments);
    // Flushing after the command surfaces a failed write. reportWriteFailure's ExitFile then
    // replaces the command's result.
    if (!Console::flush())
        return Console::reportWriteFailure();
    return result;
}

int CommandLine::runCommand(const QStringList &arguments)
{
    const qsizetype index = commandIndex(arguments);
    // When no command is found, --help or -h prints usage with ExitOk. Anything else, including an
    // empty command line, prints usage to standard error with ExitUsage.
    if (index < 0) {
        const bool help = arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
        printUsage(!help);
        return help ? ExitOk : ExitUsage;
    }
    Command *command = find(arguments.at(index));
    if (!command) {
        Console::error(QStringLiteral("unknown command '%1'; 'rirezav-profile --help' lists them.").arg(arguments.at(index)));
        return ExitUsage;
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(command->summary());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption defaults(defaultsOptionName,
                                      QStringLiteral("Reads the default sets from DIR instead of the built-in ones."),
                                      QStringLiteral("DIR"));
    const QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Shows the settings library's warnings."));
    parser.addOptions({help, defaults, verbose});
    // The command's options are added after the shared ones, so one parser and one --help text
    // cover --help, --defaults, --verbose and the command's own options.
    command->addOptions(parser);
    parser.addPositionalArgument(command->name(), command->summary(), command->name() + QLatin1Char(' ') + command->synopsis());

    // Only the command name is removed. The program name stays at index 0, where
    // QCommandLineParser::parse expects it and skips it. Shared options before the command are
    // therefore parsed like those after it.
    QStringList rest = arguments;
    rest.removeAt(index);
    if (!parser.parse(rest)) {
        Console::error(QStringLiteral("%1: %2\nTry 'rirezav-profile %1 --help'.").arg(command->name(), parser.errorText()));
        return ExitUsage;
    }
    if (parser.isSet(help)) {
        Console::out() << parser.helpText();
        return ExitOk;
    }
    // Verbosity is applied before the command runs, as are the default sets below, so both are in
    // place when the command's run starts.
    MessageFilter::setVerbose(parser.isSet(verbose));
    if (parser.isSet(defaults)) {
        const QDir directory(parser.value(defaults));
        if (!directory.exists()) {
            Console::error(QStringLiteral("%1: no such directory").arg(parser.value(defaults)));
            return ExitFile;
        }
        // A trailing slash is appended to the absolute directory path before it is stored;
        // DefaultsCheck later shows the stored location.
        Tamarin::DefaultSets::setLocation(directory.absolutePath() + QLatin1Char('/'));
    }
    return command->run(parser, parser.positionalArguments());
}
