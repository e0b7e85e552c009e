#pragma once

#include "profileentriesreader.h"
#include "validationfinding.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

namespace Tamarin {

class AccountList;
class Node;
class Registry;

// Checks a profile against its platform: every setting against the
// platform's defaults (a key where the platform has a directory, a setting
// the platform lacks, a value its key's type or regular expression refuses,
// a secret in plain text), the default connection's server, and the attached
// files (relative paths, numbers that are not numbers, unknown owners and
// groups).
class ProfileValidator final
{
    // The findings' messages: in the editor's language, and in English for
    // rirezav-profile, which loads no translation.
    Q_DECLARE_TR_FUNCTIONS(Tamarin::ProfileValidator)

public:
    // profile: the profile read over its platform's defaults, or the editor's
    // registry. Not owned; it must outlive the validator.
    explicit ProfileValidator(const Registry &profile) : m_profile(&profile) {}

    void setAllowCustom(bool allow) { m_allowCustom = allow; }
    // Without lists, ids above 65535 are reported; with one, ids it lacks.
    void setUsers(const AccountList *users) { m_users = users; }
    void setGroups(const AccountList *groups) { m_groups = groups; }
    // A registry holding only the defaults of the profile's platform and
    // configuration (DefaultsBaseline::of). Without one, each check loads
    // them. Not owned.
    void setDefaults(const Registry *defaults) { m_defaults = defaults; }

    // The document the profile was read from: values and file numbers are
    // checked as written, since reading drops what the checks refuse.
    QList<ValidationFinding> check(const QByteArray &document) const;
    // The profile as the registry holds it, with no document behind it.
    QList<ValidationFinding> check() const;

private:
    QList<ValidationFinding> check(const ProfileEntriesReader::Entries &written) const;
    void checkTarget(QList<ValidationFinding> &findings) const;
    void checkSettings(const Registry &defaults, const QList<ProfileEntriesReader::SettingEntry> &written,
                       QList<ValidationFinding> &findings) const;
    void checkValue(const Node *key, const ProfileEntriesReader::SettingEntry &entry,
                    QList<ValidationFinding> &findings) const;
    void checkConnection(QList<ValidationFinding> &findings) const;
    void checkFiles(const QList<ProfileEntriesReader::FileEntry> &written, QList<ValidationFinding> &findings) const;

    const Registry *m_profile = nullptr; // not owned
    const Registry *m_defaults = nullptr; // not owned
    const AccountList *m_users = nullptr; // not owned
    const AccountList *m_groups = nullptr; // not owned
    bool m_allowCustom = false;
};

} // namespace Tamarin
