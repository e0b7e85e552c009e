#pragma once

#include <QByteArrayView>
#include <QString>

namespace Tamarin {

// The element names, languages and configurations that defaults files and
// profiles are made of, as strings shared by the reader and the handlers:
// a name met again is a copy of the same string, never a new one, and a
// handler can tell the names it knows from their data alone.
class XmlNames final
{
public:
    static const QString &nodeDir();
    static const QString &nodeKey();
    static const QString &nodeParam();
    static const QString &nodeDescription();
    static const QString &defaultLanguage(); // "en_US"
    static const QString &descriptionConfig(); // "roro"

    // The shared string for an element name, or a new one for a name
    // defaults files and profiles do not use.
    static QString elementName(QByteArrayView utf8);
    // The same for the value of a "lang" or "config" attribute; a null
    // string for an empty value.
    static QString attributeText(QByteArrayView utf8);

    // Whether name is that very shared string, or equal to it.
    static bool is(const QString &name, const QString &known)
    {
        return name.constData() == known.constData() || name == known;
    }
};

} // namespace Tamarin
