#pragma once

#include <QHash>
#include <QString>

namespace Tamarin {

// The built-in default set of one OS version on its own, as a lean table of
// every key's default, type and regular expression: what lets the editor
// show a setting side by side across versions, which a registry of several
// versions cannot (it keeps only what they all share). A set is read the
// first time it is asked for and kept; its texts are shared with the other
// sets read. GUI thread only.
class VersionDefaults final
{
public:
    struct Entry
    {
        QString defaultValue; // null when the key has none
        QString regexp;
        int valueType = 0;
    };

    // The set of versionFlag read in configuration config; empty for a
    // version without a built-in set.
    static const VersionDefaults &of(quint32 versionFlag, const QString &config);
    static bool isRead(quint32 versionFlag, const QString &config);
    // Forgets every set read, for a change of DefaultSets::location().
    static void forgetAll();

    // The key at path ("root/..."); the keys of a list's entries are found
    // through the list's template. Null when the set has no such key.
    const Entry *find(const QString &path) const;
    qsizetype size() const { return m_entries.size(); }

private:
    void read(quint32 versionFlag, const QString &config);

    QHash<QString, Entry> m_entries; // by path, "root/..."
};

} // namespace Tamarin
