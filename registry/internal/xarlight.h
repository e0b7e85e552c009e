#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace Tamarin {

// Reads the subdocuments of a xar archive: the elements that come before
// "toc" in its compressed table of contents. The heap, and with it every
// archived file and the checksum, is never read.
//
// Lifecycle: construct (no file access), open(), extractSubdocument(),
// close(). The destructor closes an archive left open.
class XarLight final
{
public:
    // Bound on the names, texts and attributes kept from one archive, so that
    // a table of contents cannot exhaust memory.
    static constexpr qint64 maxKeptBytes = 64 * 1024 * 1024;
    // Bound on the inflated table of contents: a few compressed megabytes can
    // expand into gigabytes that would take minutes to read past.
    static constexpr qint64 maxTocBytes = 256 * 1024 * 1024;

    explicit XarLight(const QString &path);
    ~XarLight();
    XarLight(const XarLight &) = delete;
    XarLight &operator=(const XarLight &) = delete;

    bool isOpen() const { return m_handle != nullptr; }

    // Opens the archive, checks its header and reads its table of contents.
    // Any failure leaves the archive closed.
    bool open();
    // Gives the subdocument `name` serialised as indented XML text without a
    // declaration; false, with `text` untouched, when the archive is not open
    // or has no subdocument of that name.
    bool extractSubdocument(const QString &name, QString &text) const;
    void close();

    // How many times open() ran in this process: lets tests check that a
    // platform change reads each archive once.
    static int openCalls();

private:
    struct Handle;

    QString m_path;
    std::unique_ptr<Handle> m_handle; // owned; null while closed
};

} // namespace Tamarin
