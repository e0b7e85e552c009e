#pragma once

#include "platform.h"
#include "profilefiles.h"
#include "vocabulary.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

class QFileDevice;
class QIODevice;
class QXmlStreamWriter;

namespace Tamarin {

class ClientKitCache;
class Node;
class NodeDir;
class NodePath;

// How a profile carries the content of its attached files.
enum ContentMode { ContentNone = 0, ContentBase64 = 1, ContentSize = 2 };

// How a written profile is laid out: indented for files and for people to
// read, or without indentation for a document that only the editor reads
// back, which it then writes and reads in less time.
enum class ProfileLayout { Indented, Compact };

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
    // Takes over the whole of other (tree, platforms, configuration, kits,
    // files, profile path) and leaves other reset, between one
    // registryAboutToBeReset and one registryReset of this registry: a
    // registry read aside (on another thread, say) and then shown.
    void adopt(Registry &other);

    // Resets the registry and loads the defaults of every OS version of the
    // platform (built-in sets, then client kits); several versions keep only
    // the settings they all share.
    void setPlatform(const Platform &platform, const QString &config);
    // One defaults source: a client kit when the path ends with ".xar", a
    // plain defaults file otherwise. base and platform matter for kits only.
    void loadDefaults(const QString &base, const QString &path, const Platform &platform);
    // One plain defaults file from an open device; name labels the messages.
    void loadDefaults(QIODevice *device, const QString &name);
    void loadClientKits(const QString &base, const Platform &platform);
    void addClientKit(const QString &kitName) { m_clientKits.insert(kitName); }

    // The profile document: the target, what differs from the defaults and
    // the attached files. Always 0; the writer reports its device's errors.
    int writeProfile(QXmlStreamWriter &writer, int contentMode,
                     ProfileLayout layout = ProfileLayout::Indented) const;
    // Saves the profile. A QSaveFile (what the file-name form uses) is
    // committed only when the whole document was written, so a failure keeps
    // the previous file whole. 0, or 6 when nothing could be saved.
    int exportProfile(QFileDevice *file, int contentMode);
    int exportProfile(const QString &fileName, int contentMode);
    int readProfile(QIODevice *device, bool keepPlatform);
    int loadProfile(const QString &fileName);

    static QString autoUpdatePath();
    static void setAutoUpdatePath(const QString &path);

    bool isEmpty() const;
    QString profilePath() const { return m_profilePath; }
    // For a registry prepared aside that another adopts in the place of
    // its own: the profile keeps its file.
    void setProfilePath(const QString &path) { m_profilePath = path; }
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
    // Creates a key, or a directory when the path ends with "/". Refuses paths
    // deeper than maxPathDepth: a profile could not be read back.
    int create(const NodePath &path, int valueType);
    // Profile, ProfileRegistry, TamarinReg and Namespace, the directories, then
    // NodeKey and NodeParam must fit within the reader's nesting limit.
    static constexpr int maxPathDepth = 251;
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
    // Not owned: the kits read during the present setPlatform or
    // loadClientKits, shared with the registries of further OS versions.
    ClientKitCache *m_kitCache = nullptr;
    ProfileFiles m_files;
    QString m_profilePath;
};

} // namespace Tamarin
