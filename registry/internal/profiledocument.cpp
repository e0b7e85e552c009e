#include "profiledocument.h"

#include "error.h"
#include "logging.h"
#include "profilewriter.h"
#include "profilexmlhandler.h"
#include "xmlreader.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

namespace Tamarin {

namespace {

// A QSaveFile commits even when the flush its commit makes writes only part
// of the buffer (a full disk): the whole document must be out before. A short
// write carries no reason; another attempt fails with the system's.
bool flushWhole(QFileDevice *file)
{
    return file->flush() || file->flush();
}

} // namespace

void ProfileDocument::write(const Registry &registry, QXmlStreamWriter &writer, ContentMode contentMode,
                            ProfileLayout layout)
{
    // Writing regenerates the file list's index entry; nothing else changes.
    writer.setAutoFormatting(layout == ProfileLayout::Indented);
    ProfileWriter(registry, const_cast<ProfileFiles &>(*registry.files()), writer, contentMode).write();
}

bool ProfileDocument::save(const Registry &registry, QFileDevice *file, ContentMode contentMode)
{
    if (!file->isOpen() && !file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    auto *saveFile = qobject_cast<QSaveFile *>(file);
    QXmlStreamWriter writer(file);
    write(registry, writer, contentMode, ProfileLayout::Indented);
    // An uncommitted QSaveFile discards what was written when it goes; it
    // keeps the system's reason for the failure (a full disk) to report.
    if (writer.hasError() || !flushWhole(file))
        return false;
    return !saveFile || saveFile->commit();
}

ProfileReadResult ProfileDocument::read(Registry &registry, QIODevice *device, bool keepPlatform)
{
    ProfileXmlHandler handler(&registry, keepPlatform);
    try {
        XmlReader::read(device, handler);
    } catch (const Error &error) {
        qCCritical(lcProfile) << "Error" << error.message();
        return ProfileReadResult::failure(error);
    }
    return {};
}

} // namespace Tamarin
