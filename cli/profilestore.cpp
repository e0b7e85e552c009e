#include "profilestore.h"

#include "console.h"
#include "defaultscheck.h"
#include "exitcode.h"
#include "messagefilter.h"

#include <tamarin.h>

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Tamarin;

namespace {

bool readAll(const QString &fileName, QByteArray &bytes, QString &error)
{
    QFile file;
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

// The library stops at the first malformed construct without saying where;
// reading the document once beforehand finds the line and column.
bool isWellFormed(const QByteArray &bytes, QString &error)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return true;
    error = QStringLiteral("%1:%2: %3").arg(reader.lineNumber()).arg(reader.columnNumber()).arg(reader.errorString());
    return false;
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
    if (!isWellFormed(bytes, error)) {
        Console::error(QStringLiteral("%1:%2").arg(displayName(fileName), error));
        return ExitFile;
    }
    if (document)
        *document = bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MessageFilter::takeErrors();
    if (registry.readProfile(&buffer, false) != Ok) {
        const QStringList errors = MessageFilter::takeErrors();
        Console::error(QStringLiteral("%1: %2").arg(displayName(fileName),
                                                    errors.isEmpty() ? QStringLiteral("not a profile") : errors.last()));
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
    if (registry.exportProfile(&file, ContentBase64) != Ok) {
        Console::error(QStringLiteral("%1: cannot write: %2").arg(fileName, file.errorString()));
        return ExitFile;
    }
    return ExitOk;
}
