#pragma once

#include <QSet>
#include <QString>

namespace Tamarin {

// The numeric ids of an account list in the passwd or group format
// ("name:password:id:..."), against which attached files' owners are checked.
class AccountList final
{
public:
    bool load(const QString &fileName, QString &error);
    bool contains(quint32 id) const { return m_ids.contains(id); }

private:
    QSet<quint32> m_ids;
};

} // namespace Tamarin
