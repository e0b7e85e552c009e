/*
 * Reads a colon-separated text file and collects the numeric third field of each line, so
 * "name:x:1000" adds 1000. Lines with fewer than three fields or a non-numeric third field are
 * skipped. Only a failed open returns false and sets error.
 */
#include "accountlist.h"

#include <QFile>

namespace Tamarin {

bool AccountList::load(const QString &fileName, QString &error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = file.errorString();
        return false;
    }
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(':');
        bool ok = false;
        // Without a third field, ok stays false and the line adds nothing.
        const quint32 id = fields.size() > 2 ? fields.at(2).toUInt(&ok) : 0;
        if (ok)
            m_ids.insert(id);
    }
    return true;
}

} // namespace Tamarin
