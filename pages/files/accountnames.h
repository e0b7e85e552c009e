#pragma once

#include <QHash>
#include <QMap>
#include <QString>

// The names of the client's accounts, from the embedded lists ":/passwd" and
// ":/group" in the colon-separated layout of the Unix account files: the
// name, then the numeric id as third field. Read once.
class AccountNames final
{
public:
    static const AccountNames &users();
    static const AccountNames &groups();

    // The name of id; null when the list does not know it.
    QString nameOf(quint32 id) const { return m_names.value(id); }
    // "root (0)", or the bare number for an id the list does not know.
    QString shown(quint32 id) const;
    // Every named account in order of name.
    const QMap<QString, quint32> &byName() const { return m_ids; }

private:
    explicit AccountNames(const QString &resource);

    QMap<QString, quint32> m_ids;
    QHash<quint32, QString> m_names; // the first name listed for an id
};
