/*
 * Loads a profile from a file, or from standard input for "-", into a registry and writes a
 * registry back out as base64-content XML. load reads every byte first, can hand a copy to the
 * caller, then parses from an in-memory buffer and reports failures with a compiler-style place.
 * save sends "-" to standard output through document and other names through exportProfile.
 */
#include "profilestore.h"

#include "console.h"
#include "defaultscheck.h"
#include "exitcode.h"
#include "messagefilter.h"

#include <tamarin.h>

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>

using namespace Tamarin;

namespace {

// Returns false with the device's error text on an open or read failure, so the caller can name
// the reason.
bool readAll(const QString &fileName, QByteArray &bytes, QString &error)
{
    QFile file;
    // The comma expression sets the file name only on this branch, so "-" opens the stdin handle
    // rather than a file of that name.
    const bool opened = fileName == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                       : (file.setFileName(fileName), file.open(QIODevice::ReadOnly));
    if (!opened) {
        error = file.errorString();
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    return true;
}

// FILE:LINE:COL: reason, as compilers name a place; FILE: reason without one.
QString placed(const QString &fileName, const ProfileReadResult &result)
{
    if (result.line() <= 0)
        return QStringLiteral("%1: %2").arg(fileName, result.reason());
    return QStringLiteral("%1:%2:%3: %4").arg(fileName).arg(result.line()).arg(result.column()).arg(result.reason());
}

} // namespace

QString ProfileStore::displayName(const QString &fileName)
{
    return fileName == QLatin1String("-") ? QStringLiteral("<stdin>") : fileName;
}

int ProfileStore::load(const QString &fileName, Registry &registry, QByteArray *document)
{
    QByteArray bytes;
    QString error;
    if (!readAll(fileName, bytes, error)) {
        Console::error(QStringLiteral("%1: cannot read: %2").arg(displayName(fileName), error));
        return ExitFile;
    }
    // The copy is made before parsing, so the caller gets the bytes even when parsing then fails.
    if (document)
        *document = bytes;
    // Standard input can be read only once, so parsing from a buffer over the bytes already read
    // lets one read serve both the copy and the parse.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const ProfileReadResult read = registry.readProfileFrom(&buffer, false);
    // The result says it all; the library's own report of it is not repeated.
    MessageFilter::takeErrors();
    if (!read.ok()) {
        Console::error(placed(displayName(fileName), read));
        return ExitFile;
    }
    DefaultsCheck::warnIfMissing(registry);
    return ExitOk;
}

QByteArray ProfileStore::document(const Registry &registry)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    registry.writeProfile(writer, ContentBase64);
    return bytes;
}

int ProfileStore::save(Registry &registry, const QString &fileName)
{
    if (fileName == QLatin1String("-")) {
        Console::writeRaw(document(registry));
        return ExitOk;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        Console::error(QStringLiteral("%1: cannot write: %2").arg(fileName, file.errorString()));
        return ExitFile;
    }
    // A failure to open or to export gives ExitFile with the file's own error text.
    if (registry.exportProfile(&file, ContentBase64) != Ok) {
        Console::error(QStringLiteral("%1: cannot write: %2").arg(fileName, file.errorString()));
        return ExitFile;
    }
    return ExitOk;
}
