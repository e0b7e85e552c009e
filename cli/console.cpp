/*
 * Implements the tool's two streams. out writes through one shared StandardOutput device, which
 * keeps the first write failure, and err writes to stderr. Each error or warning flushes out
 * first, so messages appear after the results printed before them.
 */
#include "console.h"

#include "exitcode.h"
#include "standardoutput.h"

#include <QTextStream>

namespace {

StandardOutput &standardOutput()
{
    static StandardOutput device;
    return device;
}

} // namespace

QTextStream &Console::out()
{
    static QTextStream stream(&standardOutput());
    return stream;
}

QTextStream &Console::err()
{
    static QTextStream stream(stderr);
    return stream;
}

void Console::error(const QString &message)
{
    // What was printed before the message comes before it.
    out().flush();
    err() << "rirezav-profile: " << message << '\n';
    err().flush();
}

void Console::warning(const QString &message)
{
    out().flush();
    err() << "rirezav-profile: warning: " << message << '\n';
    err().flush();
}

bool Console::writeRaw(const QByteArray &bytes)
{
    out().flush();
    // The text stream is flushed first so the raw bytes follow the text already queued. The result
    // is true only while no failure has been recorded, including one from an earlier write.
    standardOutput().write(bytes);
    return standardOutput().failure().isNull();
}

bool Console::flush()
{
    out().flush();
    err().flush();
    return standardOutput().failure().isNull();
}

int Console::reportWriteFailure()
{
    // The static flag makes the reason print only once, however often this is called; every call
    // still gives ExitFile.
    static bool reported = false;
    if (!reported) {
        reported = true;
        err() << "rirezav-profile: <stdout>: cannot write: " << standardOutput().failure() << '\n';
        err().flush();
    }
    return ExitFile;
}
