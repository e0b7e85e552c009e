#pragma once

#include <tamarin.h>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

class QIODevice;

// The work of an editor at one moment, as a recovery file keeps it: the
// profile's settings and attached files, its platform and configuration,
// and the file it belongs to. Taking one costs little on the GUI thread (the
// settings as a compact profile document; the attached files' contents are
// shared, not copied, and not encoded), so writing it can happen on another
// thread while the user goes on editing.
class RecoverySnapshot final
{
public:
    RecoverySnapshot() = default;
    // The work in registry now. Writing the document regenerates the
    // profile's index entry, hence the registry is not const.
    static RecoverySnapshot of(Tamarin::Registry &registry);

    // The recovery file's format: false when the device fails.
    bool write(QIODevice *device) const;
    // Null when the device holds no recovery file of this format or is cut
    // short.
    static std::optional<RecoverySnapshot> read(QIODevice *device);

    // Puts the work into registry, a registry made aside for it: the
    // platform and configuration first (their defaults loaded), then the
    // settings and files over them, then the file name. On failure the
    // result says why.
    Tamarin::ProfileReadResult restoreInto(Tamarin::Registry &registry) const;

    // The profile file the work belongs to; empty for an unsaved profile.
    QString profilePath() const { return m_profilePath; }
    Tamarin::Platform platform() const { return m_platform; }
    QString config() const { return m_config; }
    QDateTime takenAt() const { return m_takenAt; }

private:
    QString m_profilePath;
    Tamarin::Platform m_platform;
    QString m_config;
    QDateTime m_takenAt;
    // Written without the files' contents, which follow by path.
    QByteArray m_document;
    QList<std::pair<QString, QByteArray>> m_contents;
};
