/*
 * Streams a registry as one Profile document in a fixed order: settings (name, registry root,
 * optional target), then the non-default nodes under "root" as nested NodeDir/NodeKey elements,
 * then the attached files. write() drives the whole pass and must be called on a writer with no
 * document started; writeChildren recurses over directories, and writeFiles emits each file or
 * directory with metadata and content chosen by the content mode.
 */
#include "profilewriter.h"

#include "logging.h"
#include "mfile.h"
#include "nodedir.h"
#include "nodekey.h"
#include "registry.h"

#include <QDate>
#include <QXmlStreamWriter>

namespace Tamarin {

namespace {

// Text content. A raw carriage return comes back from a reader as a line
// feed, so it is written as a character reference.
void writeText(QXmlStreamWriter &writer, const QString &text)
{
    // Example: "a\rb" splits into "a" and "b" and is written as a, &#13;, b; text without a
    // carriage return gives one piece, and "" gives one empty piece.
    const QStringList lines = text.split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            writer.writeEntityReference(QStringLiteral("#13"));
        writer.writeCharacters(lines.at(i));
    }
}

void writeTextElement(QXmlStreamWriter &writer, const QString &name, const QString &text)
{
    writer.writeStartElement(name);
    writeText(writer, text);
    writer.writeEndElement();
}

} // namespace

ProfileWriter::ProfileWriter(const Registry &registry, ProfileFiles &files, QXmlStreamWriter &writer, ContentMode contentMode)
    : m_registry(registry), m_files(files), m_writer(writer), m_contentMode(contentMode)
{
}

void ProfileWriter::write()
{
    // A registry without a "root" child still gets an empty root Namespace element.
    const Node *root = m_registry.top()->child(QStringLiteral("root"));
    m_writer.writeStartDocument();
    m_writer.writeStartElement(QStringLiteral("Profile"));
    m_writer.writeStartElement(QStringLiteral("ProfileSettings"));
    // The name carries the current date, so the same registry written on two different days gives
    // different documents.
    m_writer.writeTextElement(QStringLiteral("Name"), QStringLiteral("Lumo-Profile-")
                                                          + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    m_writer.writeTextElement(QStringLiteral("RegistryRoot"), QStringLiteral("root"));
    if (!m_registry.currentPlatform().isNull())
        writeTarget();
    m_writer.writeEndElement();
    m_writer.writeStartElement(QStringLiteral("ProfileRegistry"));
    m_writer.writeStartElement(QStringLiteral("TamarinReg"));
    m_writer.writeStartElement(QStringLiteral("Namespace"));
    m_writer.writeAttribute(QStringLiteral("name"), QStringLiteral("root"));
    // A root that is entirely default writes no NodeDir, leaving the Namespace empty.
    if (root && !root->isDefault()) {
        m_writer.writeStartElement(QStringLiteral("NodeDir"));
        m_writer.writeAttribute(QStringLiteral("name"), root->name());
        writeChildren(root);
        m_writer.writeEndElement();
    }
    m_writer.writeEndElement();
    m_writer.writeEndElement();
    m_writer.writeEndElement();
    m_writer.writeStartElement(QStringLiteral("ProfileFiles"));
    writeFiles();
    m_writer.writeEndElement();
    m_writer.writeEndElement();
    m_writer.writeEndDocument();
}

void ProfileWriter::writeTarget()
{
    const Platform platform = m_registry.currentPlatform();
    m_writer.writeStartElement(QStringLiteral("Target"));
    const quint32 versions = platform.versions();
    // A client of 4.0.0 or 4.0.1 takes its version from the hardware, so the
    // hardware is left out when it would mix them with other versions.
    const bool oldestAlone = (versions & 0x3) == 0 || versions == 0x1 || versions == 0x2;
    const QString hardware = platform.hardwareString();
    if (!hardware.isEmpty() && oldestAlone)
        m_writer.writeTextElement(QStringLiteral("Hardware"), hardware);
    const QString version = platform.versionsString();
    if (!version.isEmpty())
        m_writer.writeTextElement(QStringLiteral("Version"), version);
    // Config is always written inside Target, even when it is empty.
    m_writer.writeTextElement(QStringLiteral("Config"), m_registry.config());
    m_writer.writeEndElement();
}

void ProfileWriter::writeChildren(const Node *dir)
{
    const QList<Node *> children = dir->children(false);
    // Default children are skipped, but a non-default directory is written even if every child
    // below it turns out default, giving an empty NodeDir.
    for (const Node *child : children) {
        if (child->isDefault())
            continue;
        switch (child->type()) {
        case RegDir:
            m_writer.writeStartElement(QStringLiteral("NodeDir"));
            m_writer.writeAttribute(QStringLiteral("name"), child->name());
            writeChildren(child);
            m_writer.writeEndElement();
            break;
        case RegKey:
            m_writer.writeStartElement(QStringLiteral("NodeKey"));
            m_writer.writeAttribute(QStringLiteral("name"), child->name());
            m_writer.writeStartElement(QStringLiteral("NodeParam"));
            m_writer.writeAttribute(QStringLiteral("name"), QStringLiteral("value"));
            // Each key is written with the single parameter "value" holding its stored value,
            // which goes through writeText so a carriage return survives a round trip.
            writeText(m_writer, static_cast<const NodeKey *>(child)->value(ModeStored));
            m_writer.writeEndElement();
            m_writer.writeEndElement();
            break;
        default:
            // Nodes of any other type are logged and left out; the document stays well formed.
            qCWarning(lcProfile, "unexpected node to export: %d", child->type());
            break;
        }
    }
}

void ProfileWriter::writeFiles()
{
    // With no files the ProfileFiles element is written empty.
    if (m_files.isEmpty())
        return;
    const QList<MFile *> files = m_files.files(ProfileFiles::WithIndex);
    for (const MFile *file : files) {
        const bool directory = file->type() == MFile::Directory;
        m_writer.writeStartElement(directory ? QStringLiteral("Directory") : QStringLiteral("File"));
        m_writer.writeAttribute(QStringLiteral("name"), file->path());
        if (!directory) {
            // Examples: "etc/app.conf" gives Path "etc"; "x" (no slash) and "/x" (slash at index
            // 0) both give an empty Path.
            const qsizetype slash = file->path().lastIndexOf(QLatin1Char('/'));
            writeTextElement(m_writer, QStringLiteral("Path"), slash > 0 ? file->path().left(slash) : QString());
            m_writer.writeTextElement(QStringLiteral("Permissions"), QString::number(file->permissions()));
            m_writer.writeTextElement(QStringLiteral("Group"), QString::number(file->group()));
            m_writer.writeTextElement(QStringLiteral("Owner"), QString::number(file->owner()));
        }
        // A file's symlink takes precedence over its content; directories can still get a Content
        // element, and ContentNone writes none at all.
        if (!directory && !file->symlink().isEmpty()) {
            writeTextElement(m_writer, QStringLiteral("Symlink"), file->symlink());
        } else if (m_contentMode == ContentBase64) {
            // Base64 output is plain ASCII, so the Latin-1 conversion loses nothing.
            m_writer.writeTextElement(QStringLiteral("Content"), QString::fromLatin1(file->content().toBase64()));
        } else if (m_contentMode == ContentSize) {
            // This mode records only a formatted size in place of the bytes, so such a document
            // cannot restore the content.
            m_writer.writeTextElement(QStringLiteral("Content"),
                                      QStringLiteral("... content size: %1 ...")
                                          .arg(MFile::formatSize(file->content().size(), true)));
        }
        m_writer.writeEndElement();
    }
}

} // namespace Tamarin
