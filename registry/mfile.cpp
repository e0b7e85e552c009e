/*
 * Setters and named property access for one file attached to a profile, plus a size formatter.
 * Each setter returns whether it took the value, so setProperty can pass a refusal back to its
 * caller. Only the path and link setters ever refuse, when XmlText rejects the text. setProperty
 * and property convert between the named text form and the typed fields: content as Base64,
 * numbers in decimal.
 */
#include "mfile.h"

#include "logging.h"
#include "xmltext.h"

#include <QCoreApplication>

namespace Tamarin {

// Any value is taken, including one outside the Type enum.
bool MFile::setType(quint32 type)
{
    m_type = type;
    return true;
}

// Paths and link targets a profile cannot carry are refused: the entry
// would make every later save fail.
bool MFile::setPath(const QString &path)
{
    if (!XmlText::isValid(path))
        return false;
    m_path = path;
    return true;
}

bool MFile::setPermissions(quint32 permissions)
{
    m_permissions = permissions;
    return true;
}

bool MFile::setSymlink(const QString &target)
{
    if (!XmlText::isValid(target))
        return false;
    m_symlink = target;
    // The type follows the target: a null string makes a file, and any other string, even an empty
    // one, makes a link. A Directory type is lost here either way.
    m_type = target.isNull() ? File : Link;
    return true;
}

bool MFile::setContent(const QByteArray &content)
{
    m_content = content;
    return true;
}

bool MFile::setOwner(quint32 owner)
{
    m_owner = owner;
    return true;
}

bool MFile::setGroup(quint32 group)
{
    m_group = group;
    return true;
}

// Text that does not parse as a number becomes 0, because toUInt returns 0 then. Unknown names are
// logged and refused.
bool MFile::setProperty(const QString &name, const QString &text)
{
    if (name == QLatin1String("Path"))
        return setPath(text);
    if (name == QLatin1String("Permissions"))
        return setPermissions(text.toUInt());
    if (name == QLatin1String("Content"))
        return setContent(QByteArray::fromBase64(text.toLocal8Bit()));
    if (name == QLatin1String("Symlink"))
        return setSymlink(text);
    if (name == QLatin1String("Owner"))
        return setOwner(text.toUInt());
    if (name == QLatin1String("Group"))
        return setGroup(text.toUInt());
    qCWarning(lcProfile) << "unknown property:" << name;
    return false;
}

QString MFile::property(const QString &name) const
{
    if (name == QLatin1String("Path"))
        return m_path;
    if (name == QLatin1String("Permissions"))
        return QString::number(m_permissions);
    if (name == QLatin1String("Content"))
        return QString::fromLatin1(m_content.toBase64());
    if (name == QLatin1String("Symlink"))
        return m_symlink;
    if (name == QLatin1String("Owner"))
        return QString::number(m_owner);
    if (name == QLatin1String("Group"))
        return QString::number(m_group);
    qCWarning(lcProfile) << "unknown property:" << name;
    return QString();
}

// Below 1024 the number is shown as it is. Otherwise it is divided by the largest unit it reaches
// and shown with two decimals: 1536 gives "1.50 KB" or "1.50K". Only a NaN reaches the empty
// result, because it passes no comparison.
QString MFile::formatSize(double bytes, bool longForm)
{
    constexpr double kilo = 1024.0;
    constexpr double mega = kilo * 1024.0;
    constexpr double giga = mega * 1024.0;
    if (bytes < kilo) {
        const QString unit = longForm ? QCoreApplication::translate("MFile", "%1 Bytes") : QStringLiteral("%1");
        return unit.arg(QString::number(bytes, 'g', -1));
    }
    const struct {
        double size;
        const char *longUnit;
        const char *shortUnit;
    } units[] = {
        {giga, QT_TRANSLATE_NOOP("MFile", "%1 GB"), QT_TRANSLATE_NOOP("MFile", "%1G")},
        {mega, QT_TRANSLATE_NOOP("MFile", "%1 MB"), QT_TRANSLATE_NOOP("MFile", "%1M")},
        {kilo, QT_TRANSLATE_NOOP("MFile", "%1 KB"), QT_TRANSLATE_NOOP("MFile", "%1K")},
    };
    for (const auto &unit : units) {
        if (bytes >= unit.size) {
            const QString text = QCoreApplication::translate("MFile", longForm ? unit.longUnit : unit.shortUnit);
            return text.arg(QString::number(bytes / unit.size, 'f', 2));
        }
    }
    return QString();
}

} // namespace Tamarin
