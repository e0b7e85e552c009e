/*
 * Builds one static string for each known element name and attribute value on first use. The
 * lookups compare incoming UTF-8 bytes against these tables and return a copy of the matching
 * string, so equal names share their data. Anything unknown is decoded into a new string.
 */
#include "xmlnames.h"

namespace Tamarin {

namespace {

template<qsizetype N>
QString find(const QString (&known)[N], QByteArrayView utf8)
{
    for (const QString &candidate : known) {
        // Every known name is ASCII, so a size match followed by a Latin-1 comparison can only
        // succeed for identical bytes.
        if (candidate.size() == utf8.size() && candidate == QLatin1StringView(utf8))
            return candidate;
    }
    // An unknown name gets storage of its own, so XmlNames::is matches it only by comparing
    // characters.
    return QString::fromUtf8(utf8);
}

// The array size is part of the return type, so find() deduces N as 28, and every index used below
// must stay under it.
const QString (&elementNames())[28]
{
    static const QString names[] = {
        QStringLiteral("NodeDir"),     QStringLiteral("NodeKey"),       QStringLiteral("NodeParam"),
        QStringLiteral("NodeDescription"), QStringLiteral("Namespace"), QStringLiteral("TamarinReg"),
        QStringLiteral("File"),        QStringLiteral("Directory"),     QStringLiteral("Content"),
        QStringLiteral("Permissions"), QStringLiteral("Owner"),         QStringLiteral("Group"),
        QStringLiteral("Path"),        QStringLiteral("Symlink"),       QStringLiteral("Profile"),
        QStringLiteral("ProfileSettings"), QStringLiteral("Name"),      QStringLiteral("RegistryRoot"),
        QStringLiteral("Target"),      QStringLiteral("Hardware"),      QStringLiteral("Version"),
        QStringLiteral("Config"),      QStringLiteral("ProfileRegistry"), QStringLiteral("ProfileFiles"),
        QStringLiteral("Defaults"),    QStringLiteral("defaults"),      QStringLiteral("xar"),
        QStringLiteral("toc"),
    };
    return names;
}

const QString (&attributeTexts())[5]
{
    // attributeText returns the entry at the index where attributeBytes matched, so reordering
    // only one of the two tables would return the wrong string.
    static const QString texts[] = {QStringLiteral("en_US"), QStringLiteral("roro"), QStringLiteral("standard"),
                                    QStringLiteral("fr_FR"), QStringLiteral("de_DE")};
    return texts;
}

// The same texts in UTF-8, in the same order.
constexpr QByteArrayView attributeBytes[] = {"en_US", "roro", "standard", "fr_FR", "de_DE"};

} // namespace

const QString &XmlNames::nodeDir()
{
    return elementNames()[0];
}

const QString &XmlNames::nodeKey()
{
    return elementNames()[1];
}

const QString &XmlNames::nodeParam()
{
    return elementNames()[2];
}

const QString &XmlNames::nodeDescription()
{
    return elementNames()[3];
}

const QString &XmlNames::defaultLanguage()
{
    return attributeTexts()[0];
}

const QString &XmlNames::descriptionConfig()
{
    return attributeTexts()[1];
}

QString XmlNames::elementName(QByteArrayView utf8)
{
    return find(elementNames(), utf8);
}

QString XmlNames::attributeText(QByteArrayView utf8)
{
    if (utf8.isEmpty())
        return QString();
    for (size_t i = 0; i < std::size(attributeBytes); ++i) {
        if (attributeBytes[i] == utf8)
            return attributeTexts()[i];
    }
    return QString::fromUtf8(utf8);
}

} // namespace Tamarin
