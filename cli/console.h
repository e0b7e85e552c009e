#pragma once

#include <QString>

class QTextStream;

// The tool's two streams. Results go to standard output, everything the user
// must act on to standard error, prefixed with the program's name.
class Console final
{
public:
    static QTextStream &out();
    static QTextStream &err();
    static void error(const QString &message);
    static void warning(const QString &message);
    static void writeRaw(const QByteArray &bytes);
    static void flush();
};
