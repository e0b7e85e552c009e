/*
 * Builds the HTML shown in the help sidebar for the selected node. forNode picks the general text,
 * a directory's name and description, or forKey, which lists a setting's type, allowed values,
 * default and regexp and then adds acrossVersions. acrossVersions compares the setting's default
 * across every OS version in the platform list. Until each version's defaults are read, it returns
 * a placeholder and starts readNextVersion, which reads one version per event-loop turn and emits
 * versionsRead at the end. m_reading keeps a second request from starting a second chain.
 */
#include "settinghelptext.h"

#include "registryitemmodel.h"

#include <tamarin.h>

#include <QTimer>

using namespace Tamarin;

namespace {

// The oldest OS version that offers a choice of configuration; older ones
// only run the locked-down "roro".
constexpr quint32 firstConfigurableVersion = 0x400;

// Every name, value, description and rule goes through this before entering the HTML, so a '<' or
// '&' in a value shows as written.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString descriptionParagraph(const Node *node)
{
    const QString description = RegistryItemModel::descriptionOf(node);
    // An empty description adds nothing, not an empty paragraph.
    return description.isEmpty() ? QString() : QStringLiteral("<p>%1</p>").arg(escaped(description));
}

// A non-empty value of either type is shown as Setting::mask() wherever this help shows defaults.
bool isSecret(int valueType)
{
    return valueType == TypeRc4 || valueType == TypeCrypt;
}

} // namespace

SettingHelpText::SettingHelpText(Registry *registry, QObject *parent) : QObject(parent), m_registry(registry) {}

QString SettingHelpText::general()
{
    return tr("<p><b>Registry Editor</b></p>")
        + tr("<p>Here is a selection of the most useful settings from the client's registry.</p>")
        + tr("<p>Check 'Show all settings' to extend the selection to all registry settings.</p>")
        + tr("<p>The right-click menu gives you access to a few actions.  Note: only newly created settings can be "
             "deleted.</p>")
        + tr("<p>Modified settings are shown in bold, with a pencil in front of their names.</p>")
        + tr("<p>A value that is not accepted stays in its field, with the reason beside it, and is not kept.</p>")
        + tr("<p>If a setting is unchanged, the default value will be used.</p>")
        + tr("<p>Keys: Ctrl+F searches, F2 or Return edits the selected setting, Return keeps the value, Escape "
             "leaves it unchanged, Delete removes a setting you created.</p>");
}

QString SettingHelpText::forNode(const Node *node)
{
    // A null node and the root itself, whose path is the single component "root", both get the
    // general help.
    if (!node || NodePath(node->path()).components() == QStringList{QStringLiteral("root")})
        return general();
    if (node->type() == RegKey)
        return forKey(static_cast<const NodeKey *>(node));
    return tr("<p>directory: <b>%1</b></p>").arg(escaped(node->name())) + descriptionParagraph(node);
}

QString SettingHelpText::forKey(const NodeKey *key)
{
    // Gives the "allowed" words, and is also what each version's rule is compared against in
    // acrossVersions.
    const ValueRule rule(key->valueType(), key->regexp());
    QString text = QStringLiteral("<p>") + tr("setting: <b>%1</b>").arg(escaped(key->name())) + QStringLiteral("</p><table>")
        + tr("<tr><td>type:</td><td>%1</td></tr>").arg(Vocabulary::valueTypeName(key->valueType()))
        + tr("<tr><td>allowed:</td><td>%1</td></tr>").arg(escaped(rule.words()));
    if (key->hasDefault()) {
        // An empty secret default stays empty rather than masked, so an unset secret can be told
        // from a set one.
        const QString shownDefault = isSecret(key->valueType()) && !key->defaultValue().isEmpty()
            ? Setting::mask()
            : key->defaultValue();
        // The regexp row appears only together with a default.
        text += tr("<tr><td>default:</td><td>%1</td></tr><tr><td>regexp:</td><td>%2</td></tr>")
                    .arg(escaped(shownDefault), escaped(key->regexp()));
    }
    return text + QStringLiteral("</table><br>") + descriptionParagraph(key) + acrossVersions(key);
}

QString SettingHelpText::configOf(quint32 versionFlag) const
{
    // Versions below firstConfigurableVersion are always looked up in "roro"; later ones use the
    // registry's current configuration.
    return versionFlag < firstConfigurableVersion ? QStringLiteral("roro") : m_registry->config();
}

bool SettingHelpText::knowsAllVersions() const
{
    // True only when isRead holds for each listed version under its configuration.
    const QList<quint32> versions = Platform::all().versionList();
    return std::all_of(versions.cbegin(), versions.cend(),
                       [this](quint32 version) { return VersionDefaults::isRead(version, configOf(version)); });
}

void SettingHelpText::readNextVersion()
{
    const QList<quint32> versions = Platform::all().versionList();
    // Reads at most one version per call: the first unread one is read, and another call is queued
    // behind a zero-delay timer. With three unread versions that makes four calls, and the last
    // finds none and emits versionsRead.
    for (quint32 version : versions) {
        if (!VersionDefaults::isRead(version, configOf(version))) {
            VersionDefaults::of(version, configOf(version));
            QTimer::singleShot(0, this, &SettingHelpText::readNextVersion);
            return;
        }
    }
    // Cleared before emitting, so a text asked for in reply finds no chain running.
    m_reading = false;
    emit versionsRead();
}

QString SettingHelpText::acrossVersions(const NodeKey *key)
{
    const QString heading = tr("<p><b>Default by OS version</b></p>");
    if (!knowsAllVersions()) {
        // Only the first request starts the chain; later requests made while reading get the
        // placeholder again.
        if (!m_reading) {
            m_reading = true;
            QTimer::singleShot(0, this, &SettingHelpText::readNextVersion);
        }
        return heading + tr("<p><i>Reading the defaults of every OS version…</i></p>");
    }
    const QString path = key->path();
    const ValueRule ownRule(key->valueType(), key->regexp());
    // Versions that agree share a row, in the catalogue's order.
    QList<std::pair<QString, QStringList>> rows;
    QStringList lacking;
    const QList<quint32> versions = Platform::all().versionList();
    for (quint32 version : versions) {
        const VersionDefaults::Entry *entry = VersionDefaults::of(version, configOf(version)).find(path);
        // A version without this path goes on the "Not in" line instead of into a row.
        if (!entry) {
            lacking.append(Platform::versionName(version));
            continue;
        }
        // Masking comes before escaping; an empty default shows as "(empty)", and the version's
        // allowed words are added when they differ from the current setting's.
        QString shown = isSecret(entry->valueType) && !entry->defaultValue.isEmpty() ? Setting::mask()
                                                                                     : entry->defaultValue;
        shown = shown.isEmpty() ? tr("(empty)") : escaped(shown);
        const ValueRule rule(entry->valueType, entry->regexp);
        if (rule.words() != ownRule.words())
            shown += QStringLiteral(" &mdash; ") + escaped(rule.words());
        // Versions whose cells read the same share a row, in order of first appearance: if v1 and
        // v3 show "0" and v2 shows "1", the rows are "v1, v3 | 0" and then "v2 | 1".
        auto row = std::find_if(rows.begin(), rows.end(), [&](const auto &r) { return r.first == shown; });
        if (row == rows.end())
            rows.append({shown, {Platform::versionName(version)}});
        else
            row->second.append(Platform::versionName(version));
    }
    QString text = heading;
    // There is no table at all when no version has the setting.
    if (!rows.isEmpty()) {
        text += QStringLiteral("<table>");
        for (const auto &[shown, names] : std::as_const(rows))
            text += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(names.join(QStringLiteral(", ")), shown);
        text += QStringLiteral("</table>");
    }
    if (!lacking.isEmpty())
        text += tr("<p>Not in: %1</p>").arg(lacking.join(QStringLiteral(", ")));
    return text;
}
