#pragma once

#include "attachedfile.h"
#include "connectionstate.h"
#include "profiletarget.h"
#include "setting.h"

#include <QList>
#include <QString>

#include <optional>

namespace Tamarin {

// What ProfileComparison finds: the differences of settings, attached files,
// default connection and target between a "before" (a platform's defaults,
// or a first profile) and an "after" (the profile, or a second one).
struct ComparisonReport
{
    enum class Status {
        Added, // after has it, before does not: created, or carried by the second profile only
        Removed, // before has it, after does not
        Changed, // both have it, with other values
    };

    struct SettingChange {
        Status status = Status::Changed;
        QString path;
        bool listEntry = false; // an entry of a template list (a directory)
        std::optional<Setting> before; // the setting at the path before; none where there is none
        std::optional<Setting> after;
    };

    struct FileChange {
        Status status = Status::Changed;
        QString path;
        std::optional<AttachedFile> before;
        std::optional<AttachedFile> after;
    };

    static QString statusName(Status status); // "added", "removed", "changed"

    bool targetChanged() const { return !(targetBefore == targetAfter); }
    bool connectionChanged() const { return !(connectionBefore == connectionAfter); }
    // Nothing differs. The default connection lives in settings: when it
    // differs, settings do too.
    bool isEqual() const { return !targetChanged() && settings.isEmpty() && files.isEmpty(); }

    ProfileTarget targetBefore;
    ProfileTarget targetAfter;
    QList<SettingChange> settings;
    QList<FileChange> files;
    ConnectionState connectionBefore;
    ConnectionState connectionAfter;
};

} // namespace Tamarin
