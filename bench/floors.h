#pragma once

#include <QStringList>

class QIODevice;

// The floors: the same work as ours done by the bare libraries, touching
// every name and text so that nothing is optimised away.
class Floors final
{
public:
    // One QXmlStreamReader pass over each file.
    static qint64 xmlPass(const QStringList &files);
    static qint64 xmlPass(QIODevice *device);
    // Reads a xar archive's compressed table of contents, inflates it with
    // zlib and walks it with libxml2's streaming reader.
    static qint64 kitPass(const QString &archivePath);
};
