#pragma once

#include "node.h"

namespace Tamarin {

// A directory: an owned list of children kept sorted by name.
class NodeDir : public Node
{
public:
    explicit NodeDir(const QString &name);
    ~NodeDir() override;

    bool addChild(Node *node) override;
    bool removeChild(Node *node) override;
    Node *child(const QString &name) const override;
    Node *node(const NodePath &path) const override;
    QList<Node *> children() const override;
    QList<Node *> children(bool favouritesOnly) const override;
    bool hasDefault() const override;
    bool isDefault() const override;
    bool newChildName(int kind, QString &name) const override;
    bool isCustom() const override;
    int state() const override;
    int markDeleted() override;
    int revert() override;
    int commit() override;
    Node *clone() const override;
    int type() const override;

    // The child of that name, or null; child() without a string of its own.
    Node *childNamed(QStringView name) const;

    bool isFromDefaults() const { return m_fromDefaults; }
    void setFromDefaults(bool fromDefaults) { m_fromDefaults = fromDefaults; }

    // Puts what a clone of this directory shares into copy: its flags, its
    // description and a clone of every child. The name and state stay copy's.
    void copyContentTo(NodeDir *copy) const;
    // A directory of the same kind (a list stays a list, a template a
    // template) with this one's name, flags and description, and no children.
    virtual NodeDir *emptyCopy() const;

private:
    // Where a child of that name is, or would go to keep the order.
    qsizetype lowerBound(QStringView name) const;
    qsizetype indexOf(QStringView name) const;

    bool m_fromDefaults = false;
    QList<Node *> m_children; // owned, sorted by name
};

} // namespace Tamarin
