/*
 * Builds a ComparisonReport in one of two ways. againstDefaults() walks the profile's tree and a
 * defaults-only tree side by side, matching children by name. It recurses into directories that
 * both sides share and lists every key off its default, plus each node present on one side only.
 * between() compares only what each registry carries, as SettingsSnapshot::changed() returns it,
 * matching settings and attached files by path.
 */
#include "profilecomparison.h"

#include "defaultsbaseline.h"
#include "node.h"
#include "nodedir.h"
#include "registry.h"
#include "settinglookup.h"
#include "settingssnapshot.h"
#include "uuiddir.h"

#include <QMap>

#include <memory>

namespace Tamarin {

namespace {

using Status = ComparisonReport::Status;

bool isListEntry(const Node *node)
{
    // A list entry is a node whose parent directory is a UuidDir.
    return dynamic_cast<const UuidDir *>(node->parent()) != nullptr;
}

const Node *visibleChild(const Node *dir, const QString &name)
{
    const Node *child = dir ? dir->child(name) : nullptr;
    return child && child->isVisible() ? child : nullptr;
}

// The visible children's names of both directories, in the tree's order.
QStringList childNames(const Node *a, const Node *b)
{
    QStringList names;
    for (const Node *dir : {a, b}) {
        if (!dir)
            continue;
        const QList<Node *> children = dir->children(false);
        for (const Node *child : children)
            names.append(child->name());
    }
    // Sorted alphabetically with each name kept once, so a name found in either directory is
    // visited once, even when only one side has it.
    names.sort();
    names.removeDuplicates();
    return names;
}

std::optional<Setting> settingAt(const Registry &registry, const QString &path)
{
    const Node *node = SettingLookup::find(registry, path);
    return node ? std::optional<Setting>(Setting::fromNode(node)) : std::nullopt;
}

bool isListEntryIn(const Registry &registry, const QString &path)
{
    const Node *node = SettingLookup::find(registry, path);
    return node && isListEntry(node);
}

QMap<QString, Setting> byPath(const QList<Setting> &settings)
{
    QMap<QString, Setting> map;
    for (const Setting &setting : settings)
        map.insert(setting.path, setting);
    return map;
}

QMap<QString, AttachedFile> filesByPath(const Registry &registry)
{
    QMap<QString, AttachedFile> map;
    const QList<AttachedFile> files = AttachedFile::listOf(registry);
    for (const AttachedFile &file : files)
        map.insert(file.path, file);
    return map;
}

} // namespace

ComparisonReport ProfileComparison::againstDefaults(const Registry &profile, const Registry *defaults)
{
    std::unique_ptr<Registry> loaded;
    // The baseline is built only when the caller gives none; loaded owns it until the report is
    // returned.
    if (!defaults) {
        loaded = DefaultsBaseline::of(profile);
        defaults = loaded.get();
    }
    ComparisonReport report;
    report.targetBefore = ProfileTarget::of(profile);
    // Both sides share the profile's platform and configuration, so the target is the same before
    // and after.
    report.targetAfter = report.targetBefore;
    compareDirectories(profile.top(), defaults->top(), report);
    const QList<AttachedFile> files = AttachedFile::listOf(profile);
    // Files are not compared: each file attached to the profile is listed as Added.
    for (const AttachedFile &file : files)
        report.files.append({Status::Added, file.path, std::nullopt, file});
    report.connectionBefore = ConnectionState::of(*defaults);
    report.connectionAfter = ConnectionState::of(profile);
    return report;
}

void ProfileComparison::compareDirectories(const Node *profile, const Node *defaults, ComparisonReport &report)
{
    const QStringList names = childNames(profile, defaults);
    for (const QString &name : names) {
        const Node *mine = visibleChild(profile, name);
        const Node *theirs = visibleChild(defaults, name);
        // When both sides have the name with the same kind of node, directories recurse. A key is
        // listed only when its value is not the default, with the platform's setting as before.
        if (mine && theirs && mine->type() == theirs->type()) {
            if (mine->type() != RegKey) {
                compareDirectories(mine, theirs, report);
            } else if (!mine->isDefault()) {
                const Setting changed = Setting::fromNode(mine);
                report.settings.append({Status::Changed, changed.path, false, Setting::fromNode(theirs), changed});
            }
            continue;
        }
        // A node of the other kind replaced the platform's.
        if (theirs) {
            const Setting removed = Setting::fromNode(theirs);
            report.settings.append({Status::Removed, removed.path, isListEntry(theirs), removed, std::nullopt});
        }
        if (mine)
            addCreated(mine, report);
    }
}

void ProfileComparison::addCreated(const Node *node, ComparisonReport &report)
{
    const Setting setting = Setting::fromNode(node);
    // A key without a default is Added. A key with a default, as in a new list entry, is listed as
    // Changed against that default, and only when its value differs.
    if (node->type() == RegKey) {
        // Keys of a new list entry come with the template's defaults.
        if (!node->hasDefault())
            report.settings.append({Status::Added, setting.path, false, std::nullopt, setting});
        else if (!node->isDefault())
            report.settings.append({Status::Changed, setting.path, false, Setting::defaultOf(node), setting});
        return;
    }
    // What a new list entry takes from its template is no creation of its
    // own: only what differs from the template's defaults is listed.
    if (node->isDefault())
        return;
    // A default directory is skipped together with all its children. A custom directory is listed
    // as Added and then searched. Any other directory is not listed itself, but its children are
    // still checked.
    if (node->isCustom())
        report.settings.append({Status::Added, setting.path, isListEntry(node), std::nullopt, setting});
    const QList<Node *> children = node->children(false);
    for (const Node *child : children)
        addCreated(child, report);
}

ComparisonReport ProfileComparison::between(const Registry &a, const Registry &b)
{
    ComparisonReport report;
    report.targetBefore = ProfileTarget::of(a);
    report.targetAfter = ProfileTarget::of(b);
    report.connectionBefore = ConnectionState::of(a);
    report.connectionAfter = ConnectionState::of(b);

    const QMap<QString, Setting> before = byPath(SettingsSnapshot::changed(a));
    const QMap<QString, Setting> after = byPath(SettingsSnapshot::changed(b));
    // The union of carried paths, sorted and deduplicated, gives the report its path order.
    QStringList paths = before.keys() + after.keys();
    paths.sort();
    paths.removeDuplicates();
    for (const QString &path : std::as_const(paths)) {
        const auto old = before.constFind(path);
        const auto now = after.constFind(path);
        // A path counts as a list entry when it is one in either registry.
        const bool listEntry = isListEntryIn(a, path) || isListEntryIn(b, path);
        // Added when only b carries the path, with before taken from a as its default or left
        // empty; Removed the other way round. When both carry the path, an entry is made only if
        // the stored value or the directory flag differs, so equal carried settings are left out.
        if (old == before.constEnd())
            report.settings.append({Status::Added, path, listEntry, settingAt(a, path), *now});
        else if (now == after.constEnd())
            report.settings.append({Status::Removed, path, listEntry, *old, settingAt(b, path)});
        else if (old->stored != now->stored || old->isDirectory != now->isDirectory)
            report.settings.append({Status::Changed, path, listEntry, *old, *now});
    }

    const QMap<QString, AttachedFile> oldFiles = filesByPath(a);
    const QMap<QString, AttachedFile> newFiles = filesByPath(b);
    QStringList filePaths = oldFiles.keys() + newFiles.keys();
    filePaths.sort();
    filePaths.removeDuplicates();
    // Files follow the same rule and are compared as whole AttachedFile values with operator==.
    for (const QString &path : std::as_const(filePaths)) {
        const auto old = oldFiles.constFind(path);
        const auto now = newFiles.constFind(path);
        if (old == oldFiles.constEnd())
            report.files.append({Status::Added, path, std::nullopt, *now});
        else if (now == newFiles.constEnd())
            report.files.append({Status::Removed, path, *old, std::nullopt});
        else if (!(*old == *now))
            report.files.append({Status::Changed, path, *old, *now});
    }
    return report;
}

} // namespace Tamarin
