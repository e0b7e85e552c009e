/*
 * Reads a profile XML document in one pass. It lists, in document order, each stored value with
 * its slash-joined path, plus each directory that has no child elements.
 */
#include "profilesettingsreader.h"

#include <QStringList>
#include <QXmlStreamReader>

QList<ProfileSettingsReader::Entry> ProfileSettingsReader::read(const QByteArray &document)
{
    QList<Entry> entries;
    QXmlStreamReader reader(document);
    // names and hasChildren are parallel stacks, holding one entry for each open NodeDir or
    // NodeKey.
    QStringList names; // the open NodeDir and NodeKey elements
    QList<bool> hasChildren;
    QString parameter;
    QString text;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView element = reader.name();
            // Any child element, even a NodeParam, marks the enclosing node as having children.
            if (!hasChildren.isEmpty())
                hasChildren.last() = true;
            if (element == QLatin1String("NodeDir") || element == QLatin1String("NodeKey")) {
                names.append(reader.attributes().value(QLatin1String("name")).toString());
                hasChildren.append(false);
            } else if (element == QLatin1String("NodeParam")) {
                parameter = reader.attributes().value(QLatin1String("name")).toString();
                text.clear();
            }
            break;
        }
        case QXmlStreamReader::Characters:
            // Text is collected only inside a NodeParam, and split character runs are appended
            // together.
            if (!parameter.isEmpty())
                text += reader.text();
            break;
        case QXmlStreamReader::EndElement: {
            const QStringView element = reader.name();
            if (element == QLatin1String("NodeParam")) {
                // Only a 'value' parameter becomes an entry, and its text is trimmed. A NodeKey
                // 'b' inside NodeDir 'root' gives the path 'root/b'.
                if (parameter == QLatin1String("value") && !names.isEmpty())
                    entries.append({names.join(QLatin1Char('/')), false, text.trimmed()});
                parameter.clear();
            } else if (element == QLatin1String("NodeDir") || element == QLatin1String("NodeKey")) {
                // An empty directory is listed with no value unless it is the outermost element,
                // so a document whose top directory holds nothing yields no entries.
                if (element == QLatin1String("NodeDir") && !hasChildren.last() && names.size() > 1)
                    entries.append({names.join(QLatin1Char('/')), true, QString()});
                names.removeLast();
                hasChildren.removeLast();
            }
            break;
        }
        default:
            break;
        }
    }
    return entries;
}
