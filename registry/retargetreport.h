#pragma once

#include "attachedfile.h"
#include "connectionstate.h"
#include "profiletarget.h"
#include "setting.h"

#include <QList>
#include <QString>

#include <optional>

namespace Tamarin {

// What moving a profile to another platform does to what it carries: the
// fate of each setting, of each attached file and of the default connection.
// Texts never show a secret value.
struct RetargetReport
{
    enum class SettingFate {
        Kept, // carried as before
        Default, // the value is the new platform's default: no longer carried
        Reset, // the new platform refuses the value: back to the new default
        Dropped, // the new platform's tree cannot hold it, or it went with the default connection
        Custom, // the new platform lacks it: kept as a custom setting, which every later profile carries
    };
    enum class FileFate { Kept, Dropped };
    enum class ConnectionFate {
        None, // there was no default connection
        Kept,
        Dropped, // the new platform or configuration does not offer its type
    };

    struct SettingOutcome {
        SettingFate fate = SettingFate::Kept;
        Setting before; // as the profile carried it
        std::optional<Setting> after; // as the new platform holds it; none when dropped from the tree
        QString details; // in words; empty for Kept
    };
    struct FileOutcome {
        FileFate fate = FileFate::Kept;
        AttachedFile file;
    };
    struct ConnectionOutcome {
        ConnectionFate fate = ConnectionFate::None;
        ConnectionState before;
        ConnectionState after;
        QString details; // in words; empty for None
    };

    // The name the command-line tool prints: "kept", "default", "refused",
    // "dropped", "custom".
    static QString fateName(SettingFate fate);
    // Every setting whose fate is not Kept, in the profile's order.
    QList<SettingOutcome> changes() const;

    ProfileTarget from;
    ProfileTarget to;
    QList<SettingOutcome> settings; // every setting the profile carried, in its order
    QList<FileOutcome> files;
    ConnectionOutcome connection;
};

} // namespace Tamarin
