#pragma once

#include "nodesnapshot.h"
#include "nodetree.h"
#include "nodetreeobserver.h"
#include "platform.h"
#include "profilefiles.h"
#include "profilereadresult.h"
#include "vocabulary.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

class QFileDevice;
class QIODevice;
class QXmlStreamWriter;

namespace Tamarin {

class AutoUpdateLocator;
class Node;
class NodeDir;
class NodePath;
class TreeChangeRecorder;

// How a profile carries the content of its attached files.
enum ContentMode { ContentNone = 0, ContentBase64 = 1, ContentSize = 2 };

// How a written profile is laid out: indented for files and for people to
// read, or without indentation for a document that only the editor reads
// back, which it then writes and reads in less time.
enum class ProfileLayout { Indented, Compact };

// The settings of one profile: the node tree with its target platform,
// configuration, attached files and file path. A front over the parts that
// do the work: the tree and its edits (NodeTree), the platform's defaults
// (DefaultsLoader, with the auto-update directory from an AutoUpdateLocator)
// and the profile document (ProfileDocument). Paths start at the top's
// children ("root/..."); operations return the codes of Tamarin::Result.
class Registry : public QObject, private NodeTreeObserver
{
    Q_OBJECT

public:
    explicit Registry(QObject *parent = nullptr);
    ~Registry() override;

    void reset();
    // Takes over the whole of other (tree, platforms, configuration, kits,
    // files, profile path) and leaves other reset, between one
    // registryAboutToBeReset and one registryReset of this registry: a
    // registry read aside (on another thread, say) and then shown. Each keeps
    // its own locator.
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
    int writeProfile(QXmlStreamWriter &writer, ContentMode contentMode,
                     ProfileLayout layout = ProfileLayout::Indented) const;
    // Saves the profile. A QSaveFile (what the file-name form uses) is
    // committed only when the whole document was written, so a failure keeps
    // the previous file whole. 0, or 6 when nothing could be saved.
    int exportProfile(QFileDevice *file, ContentMode contentMode);
    int exportProfile(const QString &fileName, ContentMode contentMode);
    // Lays the profile on device over this registry, selecting its platform
    // first unless keepPlatform; what was applied before an error stays.
    // Between one registryAboutToBeReset and one registryReset, also on error.
    ProfileReadResult readProfileFrom(QIODevice *device, bool keepPlatform);
    // readProfileFrom as a code: 0, or 6 on error.
    int readProfile(QIODevice *device, bool keepPlatform);
    // Reads the profile file into a registry aside and takes it over only
    // when the whole file was read, recording its path: on failure this
    // registry stays exactly as it was and announces no reset.
    ProfileReadResult openProfile(const QString &fileName);
    // openProfile as a code: 0, or 6 on error.
    int loadProfile(const QString &fileName);

    // Where the client kits are looked for at the next platform change. A
    // registry starts with SystemAutoUpdateLocator::shared(); the registries
    // of further OS versions and of a profile opened aside share its locator,
    // and so should every registry prepared aside for this one.
    std::shared_ptr<const AutoUpdateLocator> autoUpdateLocator() const { return m_locator; }
    void setAutoUpdateLocator(std::shared_ptr<const AutoUpdateLocator> locator);
    // SystemAutoUpdateLocator's directory and process-wide fallback.
    static QString autoUpdatePath();
    static void setAutoUpdatePath(const QString &path);

    bool isEmpty() const;
    QString profilePath() const { return m_profilePath; }
    // For a registry prepared aside that another adopts in the place of
    // its own: the profile keeps its file.
    void setProfilePath(const QString &path) { m_profilePath = path; }
    QString config() const { return m_config; }
    NodeDir *top() const { return m_tree.top(); }
    ProfileFiles *files() { return &m_files; }
    const ProfileFiles *files() const { return &m_files; }
    QSet<QString> clientKits() const { return m_clientKits; }
    Platform availablePlatform() const { return m_availablePlatform; }
    Platform currentPlatform() const { return m_currentPlatform; }

    // The node at path, or null. Hidden nodes are found too.
    Node *node(const NodePath &path) const { return m_tree.node(path); }

    int exists(const NodePath &path) const { return m_tree.exists(path); }
    int list(const NodePath &path, QMap<QString, _RegNodeType> &map, int param) const;
    int list(const NodePath &path, QMap<QString, _RegNodeType> &map, const QString &paramName) const;
    int set(const NodePath &path, const QString &value, int param) { return m_tree.set(path, value, param); }
    // Creates a key, or a directory when the path ends with "/". Refuses paths
    // deeper than maxPathDepth: a profile could not be read back.
    int create(const NodePath &path, int valueType) { return m_tree.create(path, valueType); }
    static constexpr int maxPathDepth = NodeTree::maxPathDepth;
    int remove(const NodePath &path) { return m_tree.remove(path); }
    int revert(const NodePath &path) { return m_tree.revert(path); }
    int commit(const NodePath &path) { return m_tree.commit(path); }

    // The committed state at path, and putting such a state back with the
    // signals a commit gives (see NodeTree::restore). A TreeChange restores
    // what a TreeChangeRecorder saw an edit change.
    NodeSnapshot snapshot(const NodePath &path) const { return NodeSnapshot::of(m_tree, path); }
    bool restore(const NodeSnapshot &snapshot) { return m_tree.restore(snapshot); }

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
    // The tree's announcements, passed on as the signals above.
    void aboutToInsert(const Node *node) override;
    void inserted() override;
    void aboutToRemove(const Node *node) override;
    void removed() override;
    void committed(const QString &path) override;
    void aboutToCommit(const Node *node) override;

    Platform m_availablePlatform = Platform::all();
    Platform m_currentPlatform;
    QString m_config;
    QSet<QString> m_clientKits;
    NodeTree m_tree{this};
    ProfileFiles m_files;
    QString m_profilePath;
    std::shared_ptr<const AutoUpdateLocator> m_locator; // shared with the registries it reads aside
    TreeChangeRecorder *m_recorder = nullptr; // not owned: the recorder, while one records

    // Fills the registries of further OS versions as this one.
    friend class DefaultsLoader;
    friend class TreeChangeRecorder;
};

} // namespace Tamarin
