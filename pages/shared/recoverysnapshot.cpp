/*
 * Turns an editor's work into a binary record and back. of() gathers the profile path, platform,
 * configuration, UTC time, a compact profile document and the non-empty contents of attached
 * files. write() and read() encode these with QDataStream behind a magic number and a format
 * number, and restoreInto() loads them into a registry. Both functions handle the fields in the
 * same order, so a change to one must be made in the other.
 */
#include "recoverysnapshot.h"

#include <QBuffer>
#include <QDataStream>
#include <QXmlStreamWriter>

namespace {

// "RIRV": the start of every recovery file, then the format's number.
constexpr quint32 magic = 0x52495256;
// read() accepts only this exact number, so any change to the field layout needs a new one.
constexpr quint16 formatVersion = 1;
// Fixed, so that the encoding of QString, QByteArray and QDateTime does not depend on the Qt
// version that runs.
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;

} // namespace

RecoverySnapshot RecoverySnapshot::of(Tamarin::Registry &registry)
{
    RecoverySnapshot snapshot;
    snapshot.m_profilePath = registry.profilePath();
    snapshot.m_platform = registry.currentPlatform();
    snapshot.m_config = registry.config();
    snapshot.m_takenAt = QDateTime::currentDateTimeUtc();
    QBuffer buffer(&snapshot.m_document);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    // ContentNone leaves the files' contents out of the document; they are collected by path
    // below.
    registry.writeProfile(writer, Tamarin::ContentNone, Tamarin::ProfileLayout::Compact);
    for (const Tamarin::MFile *file : registry.files()->files(Tamarin::ProfileFiles::Attached)) {
        // Files with empty content are skipped, and on restore they keep whatever the document
        // gives them.
        if (!file->content().isEmpty())
            snapshot.m_contents.append({file->path(), file->content()});
    }
    return snapshot;
}

bool RecoverySnapshot::write(QIODevice *device) const
{
    QDataStream out(device);
    out.setVersion(streamVersion);
    out << magic << formatVersion << m_profilePath << m_platform.versions() << m_platform.hardware() << m_config
        << m_takenAt << m_document << quint32(m_contents.size());
    for (const auto &[path, content] : m_contents)
        out << path << content;
    return out.status() == QDataStream::Ok;
}

std::optional<RecoverySnapshot> RecoverySnapshot::read(QIODevice *device)
{
    QDataStream in(device);
    in.setVersion(streamVersion);
    quint32 fileMagic = 0;
    quint16 version = 0;
    in >> fileMagic >> version;
    // The status check also catches a device shorter than the six header bytes.
    if (in.status() != QDataStream::Ok || fileMagic != magic || version != formatVersion)
        return std::nullopt;
    RecoverySnapshot snapshot;
    quint32 versions = 0;
    quint32 hardware = 0;
    quint32 files = 0;
    in >> snapshot.m_profilePath >> versions >> hardware >> snapshot.m_config >> snapshot.m_takenAt
        >> snapshot.m_document >> files;
    // Rebuilt from the two numbers that write() stores for versions and hardware.
    snapshot.m_platform = Tamarin::Platform(versions, hardware);
    // A count from a damaged file allocates nothing: the loop ends with the
    // data.
    for (quint32 i = 0; i < files && in.status() == QDataStream::Ok; ++i) {
        std::pair<QString, QByteArray> content;
        in >> content.first >> content.second;
        snapshot.m_contents.append(content);
    }
    // This catches a record cut short anywhere after the header, including inside the file list.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return snapshot;
}

Tamarin::ProfileReadResult RecoverySnapshot::restoreInto(Tamarin::Registry &registry) const
{
    // The platform as it was, hardware models included, which the document's
    // target may leave out.
    registry.setPlatform(m_platform, m_config);
    // QBuffer needs a non-const array, so it reads a copy; m_document stays unchanged and
    // restoreInto can run again.
    QByteArray document = m_document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    const Tamarin::ProfileReadResult result = registry.readProfileFrom(&buffer, true);
    if (!result.ok())
        return result;
    for (const auto &[path, content] : m_contents) {
        // A path that the restored registry does not know is skipped without error.
        if (Tamarin::MFile *file = registry.files()->findFile(path))
            file->setContent(content);
    }
    // Set after the read, so the registry ends with the snapshot's path whatever the read left
    // there.
    registry.setProfilePath(m_profilePath);
    return result;
}
