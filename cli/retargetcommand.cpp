#include "retargetcommand.h"

#include "defaultscheck.h"
#include "exitcode.h"
#include "platformchoice.h"
#include "profilestore.h"
#include "texttable.h"

#include <tamarin.h>

#include <QBuffer>
#include <QCommandLineParser>
#include <QTextStream>

using namespace Tamarin;

namespace {

const QCommandLineOption versionOption(QStringLiteral("version"),
                                       QStringLiteral("OS versions of the new platform, such as 4.4.0."),
                                       QStringLiteral("V"));
const QCommandLineOption configOption(QStringLiteral("config"),
                                      QStringLiteral("standard or roro (default: the profile's with 5.0.0, else roro)."),
                                      QStringLiteral("C"));

// What became of a setting the profile carried before the change.
QStringList fate(const Setting &before, const Registry &registry)
{
    const Node *node = registry.node(before.path);
    if (!node)
        return {QStringLiteral("dropped"), before.path, QStringLiteral("the new platform cannot hold it")};
    if (before.isDirectory || node->type() != RegKey)
        return {};
    const Setting after = Setting::fromNode(node);
    if (after.stored != before.stored && !after.defaultValue.isNull()) {
        return {QStringLiteral("refused"), before.path,
                QStringLiteral("value \"%1\" refused by the new checks (type %2, regular expression %3); "
                               "back to the default \"%4\"")
                    .arg(before.shownValue(false), after.type,
                         after.regexp.isEmpty() ? QStringLiteral("none") : after.regexp, after.defaultValue)};
    }
    if (!before.defaultValue.isNull() && after.defaultValue.isNull())
        return {QStringLiteral("custom"), before.path, QStringLiteral("the new platform lacks it; kept as a custom key")};
    if (node->isDefault())
        return {QStringLiteral("default"), before.path, QStringLiteral("the value is the new platform's default")};
    return {};
}

} // namespace

QString RetargetCommand::name() const
{
    return QStringLiteral("retarget");
}

QString RetargetCommand::synopsis() const
{
    return QStringLiteral("FILE --version V [--config C] [-o OUT | -i]");
}

QString RetargetCommand::summary() const
{
    return QStringLiteral("move a profile to another platform and report what changes");
}

void RetargetCommand::addEditOptions(QCommandLineParser &parser) const
{
    parser.addOptions({versionOption, configOption});
}

int RetargetCommand::edit(Registry &registry, const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(arguments.first()));
    // As on the platform page, a move to 5.0.0 keeps the configuration;
    // older versions run "roro".
    QString config = parser.value(configOption);
    if (config.isEmpty() && (Platform::versionFlag(QStringLiteral("5.0.0")) & Platform(parser.value(versionOption), {}).versions()))
        config = registry.config();
    Platform platform;
    QString chosenConfig;
    QString error;
    if (!PlatformChoice::parse(parser.value(versionOption), config, platform, chosenConfig, error))
        return usageError(error);

    const QList<Setting> before = SettingsSnapshot::changed(registry);
    QByteArray document = ProfileStore::document(registry);
    registry.setPlatform(platform, chosenConfig);
    DefaultsCheck::warnIfMissing(registry);
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    registry.readProfile(&buffer, true);

    TextTable table({QStringLiteral("CHANGE"), QStringLiteral("PATH"), QStringLiteral("DETAILS")});
    for (const Setting &setting : before) {
        const QStringList row = fate(setting, registry);
        if (row.isEmpty())
            continue;
        // The reader leaves a refused value empty; nobody chose that, so the
        // key goes back to the new platform's default instead.
        if (row.first() == QLatin1String("refused")) {
            registry.remove(setting.path);
            registry.commit(setting.path);
        }
        table.addRow(row);
    }
    report() << "retargeted to " << ProfileTarget::of(registry).text() << '\n';
    if (!table.isEmpty())
        table.print(report());
    return ExitOk;
}
