/*
 * Reads the raw text of a profile document in one streaming pass. A stack of the open NodeDir and
 * NodeKey names gives each path. The text of a NodeParam named "value" becomes a setting, and a
 * NodeDir below the top level with no child elements becomes a directory entry. Each File or
 * Directory element becomes a file entry, and the text of its direct Permissions, Owner and Group
 * children is copied into it.
 */
#include "profileentriesreader.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace Tamarin {

namespace {

bool isFileElement(QStringView element)
{
    return element == QLatin1String("File") || element == QLatin1String("Directory");
}

// Where a number of a file entry goes; null for the entry's other elements.
QString *numberField(ProfileEntriesReader::FileEntry &file, QStringView element)
{
    if (element == QLatin1String("Permissions"))
        return &file.permissions;
    if (element == QLatin1String("Owner"))
        return &file.owner;
    if (element == QLatin1String("Group"))
        return &file.group;
    return nullptr;
}

} // namespace

ProfileEntriesReader::Entries ProfileEntriesReader::read(const QByteArray &document)
{
    Entries entries;
    QXmlStreamReader reader(document);
    QStringList names; // the open NodeDir and NodeKey elements
    QList<bool> hasChildren;
    QString parameter;
    QString text;
    int fileDepth = 0; // elements open inside the current file entry, itself included
    QString *fileField = nullptr; // not owned: a field of the last file entry
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView element = reader.name();
            if (fileDepth > 0) {
                // Depth 2 is a direct child of the file entry; a deeper element gets no field, so
                // its text is not collected.
                fileField = ++fileDepth == 2 ? numberField(entries.files.last(), element) : nullptr;
                text.clear();
                break;
            }
            if (isFileElement(element)) {
                fileDepth = 1;
                // The numbers start null and stay null unless their element appears.
                entries.files.append({reader.attributes().value(QLatin1String("name")).toString(), {}, {}, {}});
                break;
            }
            // Any element that opens inside a node element, a NodeParam included, marks that node
            // as having children.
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
            // Text is kept only inside a parameter or a number field, and the start of each one
            // clears it.
            if (!parameter.isEmpty() || fileField)
                text += reader.text();
            break;
        case QXmlStreamReader::EndElement: {
            const QStringView element = reader.name();
            if (fileDepth > 0) {
                --fileDepth;
                if (fileField) {
                    // An empty element is written, so it is not null.
                    *fileField = text.trimmed();
                    if (fileField->isNull())
                        *fileField = QLatin1String("");
                    fileField = nullptr;
                }
                break;
            }
            if (element == QLatin1String("NodeParam")) {
                if (parameter == QLatin1String("value") && !names.isEmpty())
                    entries.settings.append({names.join(QLatin1Char('/')), false, text.trimmed()});
                parameter.clear();
            } else if (element == QLatin1String("NodeDir") || element == QLatin1String("NodeKey")) {
                // names.size() > 1 leaves the top-level element out, even when it is empty.
                if (element == QLatin1String("NodeDir") && !hasChildren.last() && names.size() > 1)
                    entries.settings.append({names.join(QLatin1Char('/')), true, QString()});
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

} // namespace Tamarin
