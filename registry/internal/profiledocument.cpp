#include "profiledocument.h"

#include "error.h"
#include "logging.h"
#include "profilewriter.h"
#include "profilexmlhandler.h"
#include "xmlreader.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

namespace Tamarin {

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
    if (writer.hasError()) {
        if (saveFile)
            saveFile->cancelWriting();
        return false;
    }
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
