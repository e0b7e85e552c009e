#pragma once

#include <QByteArray>
#include <QStringList>

class DocumentTokens;
class QIODevice;

// The floors: the same work as ours done by the fastest bare library on this
// machine, touching every name and text so that nothing is optimised away.
// An XML reading floor is the faster of two raw passes over the same bytes:
// Qt's QXmlStreamReader and libxml2's SAX2 parser, each timed on its own.
class Floors final
{
public:
    enum class Reader { Qt, Libxml2 };

    // One pass of the reader over each file, or over what is left of device;
    // returns a checksum of what it saw.
    static qint64 xmlPass(const QStringList &files, Reader reader);
    static qint64 xmlPass(QIODevice *device, Reader reader);
    static qint64 xmlPass(const QByteArray &document, Reader reader);

    // The nanoseconds of the faster of the two raw passes.
    static qint64 fasterPassNs(const QStringList &files);
    static qint64 fasterPassNs(const QByteArray &document);

    // Writing a document with QXmlStreamWriter, then the faster raw pass
    // over what it wrote; nanoseconds.
    static qint64 writeAndReadNs(const DocumentTokens &document, bool indented);
    // The platform change: the faster raw pass over the new platform's files,
    // then the document that carries the user's work written and read.
    static qint64 platformChangeNs(const QStringList &newPlatformFiles, const DocumentTokens &document);

    // A client kit: the compressed table of contents read and inflated with
    // zlib in one go, then the faster raw pass over it; nanoseconds.
    static qint64 kitPassNs(const QString &archivePath);

private:
    static qint64 qtPass(QIODevice *device);
    static qint64 libxml2Pass(QIODevice *device);
    static qint64 libxml2Pass(const char *bytes, qsizetype size);
};
