/*
 * Builds one profile file entry from the command line and puts it in the registry's file list.
 * edit checks its input in a fixed order: no positional arguments, an absolute client path that is
 * not the generated index, exactly one source, then owner, group and mode. Each failed check ends
 * with usageError before the file list is touched. Only after all checks is local content read and
 * the entry handed over, replacing any entry with the same path.
 */
#include "attachcommand.h"

#include "console.h"
#include "exitcode.h"

#include <tamarin.h>

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <memory>

using namespace Tamarin;

namespace {

// These constants are registered in addEditOptions and queried in edit, so both methods use the
// same option objects.
const QCommandLineOption pathOption(QStringLiteral("path"), QStringLiteral("Absolute path on the client."),
                                   QStringLiteral("PATH"));
const QCommandLineOption fromOption(QStringLiteral("from"), QStringLiteral("A file whose content to attach."),
                                   QStringLiteral("LOCAL"));
const QCommandLineOption linkOption(QStringLiteral("link"), QStringLiteral("Attach a symbolic link to TARGET."),
                                   QStringLiteral("TARGET"));
const QCommandLineOption dirOption(QStringLiteral("dir"), QStringLiteral("Attach a directory."));
const QCommandLineOption ownerOption(QStringLiteral("owner"), QStringLiteral("Numeric user id (default 0)."),
                                    QStringLiteral("N"));
const QCommandLineOption groupOption(QStringLiteral("group"), QStringLiteral("Numeric group id (default 0)."),
                                    QStringLiteral("N"));
const QCommandLineOption modeOption(QStringLiteral("mode"), QStringLiteral("Permissions in octal digits (default 644)."),
                                   QStringLiteral("MODE"));

// Reads a decimal unsigned number into id. It gives false for empty text, letters, negative
// numbers or a value too large for 32 bits, and the caller then stops with a usage error.
bool parseId(const QString &text, quint32 &id)
{
    bool ok = false;
    id = text.toUInt(&ok, 10);
    return ok;
}

} // namespace

QString AttachCommand::name() const
{
    return QStringLiteral("attach");
}

QString AttachCommand::synopsis() const
{
    return QStringLiteral("FILE --path /client/path (--from LOCAL | --link TARGET | --dir) "
                          "[--owner N] [--group N] [--mode 644] [-o OUT | -i]");
}

QString AttachCommand::summary() const
{
    return QStringLiteral("attach a file, link or directory");
}

void AttachCommand::addEditOptions(QCommandLineParser &parser) const
{
    parser.addOptions({pathOption, fromOption, linkOption, dirOption, ownerOption, groupOption, modeOption});
}

int AttachCommand::edit(Registry &registry, const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(arguments.first()));
    const QString path = parser.value(pathOption);
    if (!path.startsWith(QLatin1Char('/')))
        return usageError(QStringLiteral("--path must be an absolute path on the client"));
    // Refused because the index is generated with every profile, as the message tells the user.
    if (path == ProfileFiles::indexPath())
        return usageError(QStringLiteral("%1 is generated with every profile").arg(path));
    // Counts the source options that are set. For example, --from with --dir gives 2 and no source
    // gives 0; both are refused, so exactly one of the three branches further down runs.
    const int sources = int(parser.isSet(fromOption)) + int(parser.isSet(linkOption)) + int(parser.isSet(dirOption));
    if (sources != 1)
        return usageError(QStringLiteral("give exactly one of --from, --link and --dir"));
    if (parser.isSet(linkOption) && parser.value(linkOption).isEmpty())
        return usageError(QStringLiteral("--link needs a target"));

    // The unique_ptr owns the entry until it is released into the file list, so every early return
    // below deletes it.
    auto entry = std::make_unique<MFile>();
    // Per the message, setPath and setSymlink give false for control characters. The link target
    // is checked here, and the link branch below sets it again.
    if (!entry->setPath(path) || (parser.isSet(linkOption) && !entry->setSymlink(parser.value(linkOption))))
        return usageError(QStringLiteral("a profile cannot hold control characters in a path or link target"));
    // One variable serves both ids. Each id is applied only when its option is set; otherwise the
    // entry keeps its default.
    quint32 id = 0;
    if (parser.isSet(ownerOption)) {
        if (!parseId(parser.value(ownerOption), id))
            return usageError(QStringLiteral("--owner expects a numeric user id"));
        entry->setOwner(id);
    }
    if (parser.isSet(groupOption)) {
        if (!parseId(parser.value(groupOption), id))
            return usageError(QStringLiteral("--group expects a numeric group id"));
        entry->setGroup(id);
    }
    if (parser.isSet(modeOption)) {
        // Held so that the hexadecimal digits read as the octal mode: 644 is 0x644.
        static const QRegularExpression octal(QStringLiteral("^[0-7]{3,4}$"));
        // Anchored to three or four digits from 0 to 7, so "0755" passes while "8" and "64" fail.
        if (!octal.match(parser.value(modeOption)).hasMatch())
            return usageError(QStringLiteral("--mode expects three or four octal digits, such as 644"));
        // For example, "0755" read in base 16 is 0x755, which AttachedFile::mode prints back as
        // "755".
        entry->setPermissions(parser.value(modeOption).toUInt(nullptr, 16));
    }
    if (parser.isSet(dirOption)) {
        entry->setType(MFile::Directory);
    } else if (parser.isSet(linkOption)) {
        entry->setSymlink(parser.value(linkOption));
    } else {
        // The local file is read last, after every check, so a usage error never opens it. A file
        // that cannot be opened ends with ExitFile rather than ExitUsage.
        QFile local(parser.value(fromOption));
        if (!local.open(QIODevice::ReadOnly)) {
            Console::error(QStringLiteral("%1: cannot read: %2").arg(local.fileName(), local.errorString()));
            return ExitFile;
        }
        entry->setContent(local.readAll());
    }
    // The path is looked up before addFile so the report can tell a replaced entry from a new one.
    const bool replaced = registry.files()->findFile(path);
    // release() gives the raw pointer to addFile, and the unique_ptr no longer deletes the entry.
    registry.files()->addFile(entry.release());
    report() << (replaced ? "replaced " : "attached ") << path << '\n';
    return ExitOk;
}
