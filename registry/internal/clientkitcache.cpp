/*
 * Reads a client kit archive's "defaults" subdocument into recorded XML events and keeps the
 * result per path, so a repeated request replays it instead of opening the archive again.
 */
#include "clientkitcache.h"

#include "xarlight.h"
#include "xmlreader.h"

namespace Tamarin {

ClientKitCache::Kit ClientKitCache::read(const QString &path)
{
    XarLight archive(path);
    // An archive that won't open gives the default Kit, whose outcome is Unreadable.
    if (!archive.open())
        return {};
    QString defaults;
    Kit kit;
    if (archive.extractSubdocument(QStringLiteral("defaults"), defaults)) {
        kit.outcome = Outcome::Defaults;
        XmlReader::read(defaults.toUtf8(), kit.defaults);
    } else {
        kit.outcome = Outcome::NoDefaults;
    }
    archive.close();
    return kit;
}

const ClientKitCache::Kit &ClientKitCache::kit(const QString &path)
{
    auto found = m_kits.find(path);
    if (found == m_kits.end())
        found = m_kits.insert(path, read(path));
    return *found;
}

} // namespace Tamarin
