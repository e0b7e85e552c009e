#pragma once

#include <QByteArray>
#include <QString>

namespace Tamarin {

// One file attached to a profile: an ordinary file with its content, a
// directory or a symbolic link, with the owner, group and permissions it gets
// on the client.
class MFile
{
public:
    enum Type : quint32 { File = 1, Directory = 2, Link = 3 };

    MFile() = default;
    virtual ~MFile() = default;

    quint32 type() const { return m_type; }
    bool setType(quint32 type);
    QString path() const { return m_path; }
    bool setPath(const QString &path);
    // Held so that the hexadecimal digits are the permission digits as the
    // user writes them: 644 is held as 0x644.
    quint32 permissions() const { return m_permissions; }
    bool setPermissions(quint32 permissions);
    QString symlink() const { return m_symlink; }
    // A target makes the entry a link; a null target makes it a file.
    bool setSymlink(const QString &target);
    QByteArray content() const { return m_content; }
    bool setContent(const QByteArray &content);
    quint32 owner() const { return m_owner; }
    bool setOwner(quint32 owner);
    quint32 group() const { return m_group; }
    bool setGroup(quint32 group);

    bool setProperty(const QString &name, const QString &text);
    QString property(const QString &name) const;

    static QString formatSize(double bytes, bool longForm);

private:
    quint32 m_type = File;
    QString m_path;
    quint32 m_permissions = 0x644;
    QString m_symlink;
    QByteArray m_content;
    quint32 m_owner = 0;
    quint32 m_group = 0;
};

} // namespace Tamarin
