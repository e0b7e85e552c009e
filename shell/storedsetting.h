#pragma once

#include <QString>
#include <QVariant>

// The user's settings as the editor remembers them between runs. A value is
// written only when it differs from the one stored: each write rewrites and
// syncs the whole settings file, and most runs end with the same window
// place, language and style as they began.
class StoredSetting
{
public:
    static void store(const QString &key, const QVariant &value);
};
