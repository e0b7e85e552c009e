/*
 * Writes straight to the standard output descriptor, looping over partial writes and retrying on
 * EINTR. The first failure's reason is kept, and every later write then fails.
 */
#include "standardoutput.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

StandardOutput::StandardOutput()
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 StandardOutput::readData(char *, qint64)
{
    return -1;
}

qint64 StandardOutput::writeData(const char *data, qint64 size)
{
    if (!m_failure.isNull())
        return -1;
    qint64 written = 0;
    while (written < size) {
        const ssize_t result = ::write(STDOUT_FILENO, data + written, size_t(size - written));
        if (result < 0 && errno == EINTR)
            continue;
        // A return of 0 also counts as failure, so the loop cannot spin without making progress.
        if (result <= 0) {
            // Whatever went out before, the output is incomplete.
            m_failure = result < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("nothing written");
            setErrorString(m_failure);
            return -1;
        }
        written += result;
    }
    return written;
}
