/*
 * Builds a synthetic defaults XML document in memory and loads it into a registry.
 * generatedDefaults nests sections, then groups, then keys under one Namespace and a root NodeDir,
 * and each key carries a type parameter and a value parameter. loadGeneratedDefaults clears the
 * registry and parses that document through the library's reader and default handler, between the
 * registry's two reset signals.
 */
#include "generatedregistry.h"

#include <internal/defaultxmlhandler.h>
#include <internal/xmlreader.h>
#include <tamarin.h>

#include <QXmlStreamWriter>

QByteArray generatedDefaults(int sections, int groupsPerSection, int keysPerGroup)
{
    // Keys cycle through these six entries by index, so key 7 gets types[1], "number"; "string"
    // appears twice.
    static const char *const types[] = {"string", "number", "bool", "ipv4", "string", "rc4"};
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement(QStringLiteral("TamarinReg"));
    writer.writeStartElement(QStringLiteral("Namespace"));
    writer.writeAttribute(QStringLiteral("name"), QStringLiteral("generated"));
    writer.writeStartElement(QStringLiteral("NodeDir"));
    writer.writeAttribute(QStringLiteral("name"), QStringLiteral("root"));
    for (int s = 0; s < sections; ++s) {
        writer.writeStartElement(QStringLiteral("NodeDir"));
        // Zero-padded to three digits: section 5 is named "Section005".
        writer.writeAttribute(QStringLiteral("name"), QStringLiteral("Section%1").arg(s, 3, 10, QLatin1Char('0')));
        // Sections 0, 4, 8 and so on are marked favourite.
        if (s % 4 == 0)
            writer.writeAttribute(QStringLiteral("favorite"), QStringLiteral("true"));
        writer.writeTextElement(QStringLiteral("NodeDescription"), QStringLiteral("Generated section %1").arg(s));
        for (int g = 0; g < groupsPerSection; ++g) {
            writer.writeStartElement(QStringLiteral("NodeDir"));
            writer.writeAttribute(QStringLiteral("name"), QStringLiteral("Group%1").arg(g, 3, 10, QLatin1Char('0')));
            for (int k = 0; k < keysPerGroup; ++k) {
                const char *type = types[k % std::size(types)];
                writer.writeStartElement(QStringLiteral("NodeKey"));
                // The name repeats in every section, so group 2 key 7 is "setting2x7" in each one.
                writer.writeAttribute(QStringLiteral("name"), QStringLiteral("setting%1x%2").arg(g).arg(k));
                writer.writeStartElement(QStringLiteral("NodeParam"));
                writer.writeAttribute(QStringLiteral("name"), QStringLiteral("type"));
                writer.writeCharacters(QLatin1String(type));
                writer.writeEndElement();
                writer.writeStartElement(QStringLiteral("NodeParam"));
                writer.writeAttribute(QStringLiteral("name"), QStringLiteral("value"));
                // Only "number" keys get a value, "42"; every other key gets an empty value
                // element.
                writer.writeCharacters(qstrcmp(type, "number") == 0 ? QStringLiteral("42") : QString());
                writer.writeEndElement();
                writer.writeEndElement();
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    // Also closes the root NodeDir, Namespace and TamarinReg, which are still open after the loop.
    writer.writeEndDocument();
    return xml;
}

void loadGeneratedDefaults(Tamarin::Registry &registry, int sections, int groupsPerSection, int keysPerGroup)
{
    // The about-to-be-reset signal comes before the reset, and registryReset comes only after the
    // whole document has been read.
    emit registry.registryAboutToBeReset();
    registry.reset();
    Tamarin::DefaultXmlHandler handler(&registry);
    Tamarin::XmlReader::read(generatedDefaults(sections, groupsPerSection, keysPerGroup), handler);
    emit registry.registryReset();
}
