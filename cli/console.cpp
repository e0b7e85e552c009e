#include "console.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

QTextStream &Console::out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &Console::err()
{
    static QTextStream stream(stderr);
    return stream;
}

void Console::error(const QString &message)
{
    err() << "rirezav-profile: " << message << '\n';
    err().flush();
}

void Console::warning(const QString &message)
{
    err() << "rirezav-profile: warning: " << message << '\n';
    err().flush();
}

void Console::writeRaw(const QByteArray &bytes)
{
    out().flush();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void Console::flush()
{
    out().flush();
    err().flush();
}
