#pragma once

#include "platform.h"
#include "profilefiles.h"
#include "vocabulary.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

namespace Tamarin {

class Node;
class NodeDir;
class NodePath;

// The settings of one profile: the node tree with its target platform,
// configuration, attached files and file path. Paths start at the top's
// children ("root/..."); operations return the codes of Tamarin::Result.
class Registry : public QObject
{
    Q_OBJECT

public:
    explicit Registry(QObject *parent = nullptr);
    ~Registry() override;

    void reset();

    // Resets the registry and loads the defaults of every OS version of the
    // platform (built-in sets, then client kits); several versions keep only
    // the settings they all share.
    void setPlatform(const Platform &platform, const QString &config);
    // One defaults source: a client kit when the path ends with ".xar", a
    // plain defaults file otherwise. base and platform matter for kits only.
    void loadDefaults(const QString &base, const QString &path, const Platform &platform);
    void loadClientKits(const QString &base, const Platform &platform);
    void addClientKit(const QString &kitName) { m_clientKits.insert(kitName); }

    static QString autoUpdatePath();
    static void setAutoUpdatePath(const QString &path);

    bool isEmpty() const;
    QString profilePath() const { return m_profilePath; }
    QString config() const { return m_config; }
    NodeDir *top() const { return m_top; }
    ProfileFiles *files() { return &m_files; }
    const ProfileFiles *files() const { return &m_files; }
    QSet<QString> clientKits() const { return m_clientKits; }
    Platform availablePlatform() const { return m_availablePlatform; }
    Platform currentPlatform() const { return m_currentPlatform; }

    // The node at path, or null. Hidden nodes are found too.
    Node *node(const NodePath &path) const;

    int exists(const NodePath &path) const;
    int list(const NodePath &path, QMap<QString, _RegNodeType> &map, int param) const;
    int list(const NodePath &path, QMap<QString, _RegNodeType> &map, const QString &paramName) const;
    int set(const NodePath &path, const QString &value, int param);
    int create(const NodePath &path, int valueType);
    int remove(const NodePath &path);
    int revert(const NodePath &path);
    int commit(const NodePath &path);

signals:
    void profileExportedToAFile();
    void registryAboutToBeReset();
    void registryReset();
    void nodeAboutToBeInserted(const Tamarin::Node *inNode);
    void nodeInserted();
    void nodeAboutToBeRemoved(const Tamarin::Node *inNode);
    void nodeRemoved();
    void commited(QString inKey);

protected:
    void setProfilePath(const QString &path) { m_profilePath = path; }

private:
    void loadDefaultSet(quint32 versionFlag, const QString &autoUpdateDir);
    void loadClientKit(const QString &base, const QString &path, const Platform &platform);
    void scanPackages(const QString &base, const QString &directory, const Platform &platform);
    void mergeFrom(const Registry &other);

    Platform m_availablePlatform = Platform::all();
    Platform m_currentPlatform;
    QString m_config;
    QSet<QString> m_clientKits;
    NodeDir *m_top = nullptr; // owned
    ProfileFiles m_files;
    QString m_profilePath;
};

} // namespace Tamarin
