#pragma once

#include <QString>

namespace Tamarin {
class Registry;
}

// Reads and writes profiles as the editor does, over the defaults of their
// platform. "-" stands for standard input or output. Failures are reported on
// standard error with the file's name and give ExitFile.
class ProfileStore final
{
public:
    // document, when given, receives the file's bytes as read.
    static int load(const QString &fileName, Tamarin::Registry &registry, QByteArray *document = nullptr);
    // The whole document is written to a temporary file that replaces the
    // target only when complete, so a failure leaves the former file whole.
    static int save(Tamarin::Registry &registry, const QString &fileName);
    static QByteArray document(const Tamarin::Registry &registry);
    static QString displayName(const QString &fileName);
};
