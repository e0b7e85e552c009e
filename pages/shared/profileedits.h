#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Tamarin {
class MFile;
class PlatformChange;
class Registry;
} // namespace Tamarin

// The one way the pages change the profile. Each operation is one step of
// the user's work, made and committed at once; the views learn of it through
// the registry's signals and through edited().
class ProfileEdits final : public QObject
{
    Q_OBJECT

public:
    explicit ProfileEdits(Tamarin::Registry *registry, QObject *parent = nullptr);

    // Settings. Each returns the registry's result (Tamarin::Result): Ok, or
    // why nothing changed.
    // The plain text the user entered for the key at path.
    int setValue(const QString &path, const QString &value);
    // A key back to its default; a directory: every child directly below it.
    int resetToDefault(const QString &path);
    // Every key below the directory at path back to its default, at any
    // depth; entries the defaults do not have stay.
    int resetAllBelow(const QString &path);
    // A key, or a directory when path ends with "/", with the directories
    // on its way.
    int create(const QString &path, int valueType);
    // A key or directory that the platform's defaults do not have.
    int remove(const QString &path);

    // The default connection: its type ("<none>" drops it) and its server.
    // server comes back as the connection's server key holds it (see
    // Tamarin::DefaultConnection::setDefaultConnection).
    bool setDefaultConnection(const QString &type, QString &server);

    // Attached files. putFile adds file, or replaces the entry at
    // replacedPath (and any entry at file's own path); the list takes file
    // over.
    void putFile(std::unique_ptr<Tamarin::MFile> file, const QString &replacedPath = QString());
    bool removeFile(const QString &path);

    // Applies a previewed platform change to the registry it was made for.
    void changePlatform(std::unique_ptr<Tamarin::PlatformChange> change);

signals:
    // After every operation that changed the profile.
    void edited();

private:
    Tamarin::Registry *m_registry = nullptr; // not owned: the application owns the registry
};
