#pragma once

#include <QString>

class QByteArray;
class QTextStream;

// The tool's two streams. Results go to standard output, everything the user
// must act on to standard error, prefixed with the program's name. A failed
// write to standard output (a full disk, a closed pipe) is remembered: the
// command's result was lost, and the tool must not end as if it had not.
class Console final
{
public:
    static QTextStream &out();
    static QTextStream &err();
    static void error(const QString &message);
    static void warning(const QString &message);
    // False when standard output refused the bytes.
    static bool writeRaw(const QByteArray &bytes);
    // Sends what the streams hold; false once a write to standard output
    // has failed.
    static bool flush();
    // Tells the user, once, why standard output failed; gives ExitFile.
    static int reportWriteFailure();
};
