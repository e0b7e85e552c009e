#pragma once

#include "profilesettingsreader.h"

#include <QList>
#include <QString>

class AccountList;

namespace Tamarin {
class Registry;
}

// Checks a profile against its platform: every written value against the
// key's type and regular expression, settings the platform lacks, and
// attached files with relative paths or unknown owners and groups.
class ProfileValidator final
{
public:
    struct Finding {
        QString kind;
        QString path;
        QString message;
    };

    // registry: the profile read over its platform's defaults.
    explicit ProfileValidator(Tamarin::Registry *registry) : m_registry(registry) {}

    void setAllowCustom(bool allow) { m_allowCustom = allow; }
    // Without lists, ids above 65535 are reported; with one, ids it lacks.
    void setUsers(const AccountList *users) { m_users = users; }
    void setGroups(const AccountList *groups) { m_groups = groups; }

    QList<Finding> check(const QList<ProfileSettingsReader::Entry> &written) const;

private:
    void checkTarget(QList<Finding> &findings) const;
    void checkSetting(const ProfileSettingsReader::Entry &entry, QList<Finding> &findings) const;
    void checkFiles(QList<Finding> &findings) const;

    Tamarin::Registry *m_registry = nullptr; // not owned
    const AccountList *m_users = nullptr; // not owned
    const AccountList *m_groups = nullptr; // not owned
    bool m_allowCustom = false;
};
