#pragma once

#include "xmlevents.h"

#include <QHash>
#include <QString>

namespace Tamarin {

// What the archive of one client kit gave: its defaults, the lack of them or
// the lack of a readable archive. A kit of the common "Packages" directory
// is loaded once for every hardware model, so a platform change reads each
// archive and its defaults once and replays them for the repeated loads.
class ClientKitCache final
{
public:
    enum class Outcome { Unreadable, NoDefaults, Defaults };

    struct Kit
    {
        Outcome outcome = Outcome::Unreadable;
        XmlEvents defaults; // as read from the "defaults" subdocument
    };

    // Opens the archive, reads its defaults and closes it again.
    static Kit read(const QString &path);

    // The kit at path, read on the first request only.
    const Kit &kit(const QString &path);

private:
    QHash<QString, Kit> m_kits;
};

} // namespace Tamarin
