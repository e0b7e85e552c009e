/*
 * Parses an embedded account list into a name-to-id map and an id-to-name map. Each list is read
 * once, into a function-local static, the first time it is asked for.
 */
#include "accountnames.h"

#include <QFile>
#include <QStringList>

AccountNames::AccountNames(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char(':'));
        // Lines with fewer than three fields, an empty name or an empty id are skipped, as are ids
        // that do not parse. For example, "root:x:0" gives the name root and the id 0.
        if (fields.size() < 3 || fields.at(0).isEmpty() || fields.at(2).isEmpty())
            continue;
        bool ok = false;
        const quint32 id = fields.at(2).toUInt(&ok);
        if (!ok)
            continue;
        m_ids.insert(fields.at(0), id);
        if (!m_names.contains(id))
            m_names.insert(id, fields.at(0));
    }
}

const AccountNames &AccountNames::users()
{
    static const AccountNames users(QStringLiteral(":/passwd"));
    return users;
}

const AccountNames &AccountNames::groups()
{
    static const AccountNames groups(QStringLiteral(":/group"));
    return groups;
}

QString AccountNames::shown(quint32 id) const
{
    const QString name = nameOf(id);
    return name.isNull() ? QString::number(id) : QStringLiteral("%1 (%2)").arg(name).arg(id);
}
