#pragma once

#include <QString>
#include <QStringList>

namespace Tamarin {

// The built-in default set of each OS version: its name and its component
// files in load order, found at <location>defaults_SET/COMPONENT/default.xml.
class DefaultSets final
{
public:
    static QString setName(quint32 versionFlag);
    static QStringList components(quint32 versionFlag);
    static QString componentPath(const QString &setName, const QString &component);
    // The component's events, recorded from its XML when the program was
    // built (see XmlRecord), beside it as "default.record".
    static QString componentRecordPath(const QString &setName, const QString &component);

    // Where the sets are looked for: the embedded resources (":/") unless a
    // test points elsewhere.
    static QString location();
    static void setLocation(const QString &location);
};

} // namespace Tamarin
