/*
 * Prints one platform's default settings without reading a profile. run turns --version and
 * --config into a platform through PlatformChoice, loads it into a fresh Registry and warns when
 * no defaults came with it. It then collects the start node and every node below it as Setting
 * values, parent before children. The result is written either as one JSON document with the
 * target or as a text table.
 */
#include "defaultscommand.h"

#include "console.h"
#include "defaultscheck.h"
#include "exitcode.h"
#include "platformchoice.h"
#include "texttable.h"

#include <tamarin.h>

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace Tamarin;

namespace {

const QCommandLineOption versionOption(QStringLiteral("version"),
                                       QStringLiteral("OS versions of the platform, such as 5.0.0 or 4.4.0/4.3.2."),
                                       QStringLiteral("V"));
const QCommandLineOption configOption(QStringLiteral("config"),
                                      QStringLiteral("standard or roro (default: standard with 5.0.0, else roro)."),
                                      QStringLiteral("C"));
const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("Writes JSON instead of text."));

// Every node below (and including) node, templates included: they are the
// shape of every new entry of their list.
void collect(const Node *node, QList<Setting> &settings)
{
    settings.append(Setting::fromNode(node));
    const QList<Node *> children = node->children();
    for (const Node *child : children)
        collect(child, settings);
}

// Newlines become spaces and simplified collapses runs of whitespace, so "a\n  b" gives "a b" and
// each description fits on one table row.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

} // namespace

QString DefaultsCommand::name() const
{
    return QStringLiteral("defaults");
}

QString DefaultsCommand::synopsis() const
{
    return QStringLiteral("--version V [--config C] [PATH] [--json]");
}

QString DefaultsCommand::summary() const
{
    return QStringLiteral("print a platform's default settings");
}

void DefaultsCommand::addOptions(QCommandLineParser &parser) const
{
    parser.addOptions({versionOption, configOption, jsonOption});
}

int DefaultsCommand::run(const QCommandLineParser &parser, const QStringList &arguments)
{
    // With no PATH the whole tree from "root" is printed; two or more paths are refused.
    if (arguments.size() > 1)
        return usageError(QStringLiteral("expects at most one PATH"));
    Platform platform;
    QString config;
    QString error;
    // On failure, parse fills error, which becomes the usage message; on success it fills platform
    // and config.
    if (!PlatformChoice::parse(parser.value(versionOption), parser.value(configOption), platform, config, error))
        return usageError(error);
    Registry registry;
    registry.setPlatform(platform, config);
    DefaultsCheck::warnIfMissing(registry);
    const QString path = arguments.isEmpty() ? QStringLiteral("root") : arguments.first();
    const Node *start = registry.node(path);
    // The node must exist and lie under "root", so a path to another top-level node is refused
    // even though it resolves. The exit code is ExitUsage, as for a bad argument.
    if (!start || NodePath(path).components().value(0) != QLatin1String("root")) {
        Console::error(QStringLiteral("%1: no such setting in the defaults of %2").arg(path, ProfileTarget::of(registry).text()));
        return ExitUsage;
    }
    QList<Setting> settings;
    collect(start, settings);

    if (parser.isSet(jsonOption)) {
        QJsonArray array;
        for (const Setting &setting : std::as_const(settings)) {
            QJsonObject object{{QStringLiteral("path"), setting.path}, {QStringLiteral("type"), setting.type}};
            // In JSON, directories carry no default or regular expression. The text table still
            // fills those columns from the Setting.
            if (!setting.isDirectory) {
                object.insert(QStringLiteral("default"), setting.defaultValue);
                object.insert(QStringLiteral("regexp"), setting.regexp);
            }
            object.insert(QStringLiteral("description"), setting.description);
            array.append(object);
        }
        const QJsonObject document{{QStringLiteral("target"), ProfileTarget::of(registry).toJson()},
                                   {QStringLiteral("settings"), array}};
        // The JSON goes through the text stream, so a failed write is caught by CommandLine's
        // final flush like any other output.
        Console::out() << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
        return ExitOk;
    }
    TextTable table({QStringLiteral("PATH"), QStringLiteral("TYPE"), QStringLiteral("DEFAULT"), QStringLiteral("REGEXP"),
                     QStringLiteral("DESCRIPTION")});
    for (const Setting &setting : std::as_const(settings))
        table.addRow({setting.path, setting.type, setting.defaultValue, setting.regexp, oneLine(setting.description)});
    table.print(Console::out());
    return ExitOk;
}
