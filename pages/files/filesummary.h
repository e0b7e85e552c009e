#pragma once

#include <QCoreApplication>
#include <QString>

namespace Tamarin {
struct AttachedFile;
}

// An attached file in words, as the review lists show it.
class FileSummary final
{
    Q_DECLARE_TR_FUNCTIONS(FileSummary)

public:
    // "file", "link" or "directory".
    static QString kind(const Tamarin::AttachedFile &file);
    // "1.50 KB, owner root (0), group root (0), mode 644"; a link names its
    // target, a directory says so.
    static QString state(const Tamarin::AttachedFile &file);
};
