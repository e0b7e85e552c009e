#pragma once

#include "nodepath.h"
#include "nodevalue.h"
#include "vocabulary.h"

#include <QList>
#include <QVariant>

#include <memory>

namespace Tamarin {

class Descriptions;
class NodeDir;

// A directory or key of the settings tree. Nodes are owned by their parent
// directory; the registry owns the unnamed top directory.
class Node
{
public:
    explicit Node(const QString &name);
    virtual ~Node();

    Node(const Node &) = delete;
    Node &operator=(const Node &) = delete;

    virtual QString name() const;
    virtual NodePath path() const;
    virtual bool isVisible() const;
    virtual void setVisible(bool visible);
    virtual NodeDir *parent() const;
    virtual NodeDir *parentDir() const;
    virtual void setParent(NodeDir *parent);
    virtual bool addChild(Node *node);
    virtual bool removeChild(Node *node);
    virtual Node *child(const QString &name) const;
    virtual Node *node(const NodePath &path) const;
    virtual QList<Node *> children() const;
    virtual QList<Node *> children(bool favouritesOnly) const;
    virtual bool hasDefault() const = 0;
    virtual bool isDefault() const = 0;
    virtual bool newChildName(int kind, QString &name) const;
    virtual bool isCustom() const = 0;
    virtual QVariant favoriteFlag() const;
    virtual void setFavorite(bool favorite);
    virtual bool isFavorite() const;
    // The description in language (a locale name such as "de_DE"), else
    // the one in en_US, which no language means too; empty when the node has
    // neither. It keeps the configuration and language it was written for.
    NodeValue description(QStringView language = {}) const;
    // The description in exactly that language; empty when there is none.
    NodeValue descriptionIn(QStringView language) const;
    // Keeps description as the node's one in its language (en_US when it
    // names none), replacing the one it had in that language.
    void setDescription(const NodeValue &description);
    // The same for a text in UTF-8, as a reader reads it.
    void setDescription(const QByteArray &utf8, const QString &config, const QString &language);
    virtual int state() const;
    virtual int setState(int state);
    virtual int markDeleted() = 0;
    virtual int revert() = 0;
    virtual int commit() = 0;
    virtual Node *clone() const = 0;
    virtual int type() const = 0;

    // True when this node, or a node below it, is worth showing among the
    // favourites: it is marked so, or the user created it.
    bool hasFavoriteBelow() const;

protected:
    // Copies what every clone shares: visibility, favourite mark, description.
    void copyCommonFieldsTo(Node *copy) const;
    // Lets a directory forget its parent pointer without touching the tree.
    void detachFromParent() { m_parent = nullptr; }
    int storedState() const { return m_state; }
    void putState(int state) { m_state = state; }

private:
    // The favourite mark: not stated, or stated false or true.
    enum class Favorite : quint8 { Unstated, No, Yes };

    // A node is small: a large profile holds hundreds of thousands of them.
    NodeDir *m_parent = nullptr; // not owned: the parent owns its children
    QString m_name;
    std::unique_ptr<Descriptions> m_descriptions; // null until one is set
    int m_state = StateNothing;
    Favorite m_favorite = Favorite::Unstated;
    bool m_visible = true;

    friend class NodeDir;
};

} // namespace Tamarin
