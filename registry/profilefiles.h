#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace Tamarin {

class MFile;

// The files attached to the current profile, sorted by path with at most one
// entry per path, and the generated profile index "/etc/lmtc-profile".
class ProfileFiles : public QObject
{
    Q_OBJECT

public:
    enum ListMode { Attached = 1, WithIndex = 2 };

    explicit ProfileFiles(QObject *parent = nullptr);
    ~ProfileFiles() override;

    static const QString &indexPath();

    // Takes ownership; an entry of the same path is replaced and deleted.
    bool addFile(MFile *file);
    // Emits removedFile whether or not the entry was listed.
    bool removeFile(MFile *file);
    // Hands the removed entry back to the caller, who then owns it.
    MFile *removeFile(const QString &path);
    MFile *findFile(const QString &path) const;
    bool contains(const MFile *file) const;
    bool isEmpty() const;
    void clear();
    // Exchanges the entries of the two lists, without a signal: the registry
    // announces a reset around it.
    void swap(ProfileFiles &other) noexcept;
    QList<MFile *> files(int listMode);

signals:
    void addedFile(const Tamarin::MFile *inFile);
    void removedFile(const Tamarin::MFile *inFile);

private:
    QList<MFile *> m_files; // owned
    MFile *m_index = nullptr; // owned
};

} // namespace Tamarin
