#pragma once

#include <QString>
#include <QStringList>

namespace Tamarin {

// A slash-separated settings path. Empty parts are ignored, so "/root/a/",
// "root/a" and "root//a" name the same node. Nothing here looks at a tree.
class NodePath : public QString
{
public:
    NodePath() = default;
    NodePath(const char *path) : QString(QString::fromUtf8(path)) {}
    NodePath(const QString &path) : QString(path) {}
    explicit NodePath(const QStringList &components);
    virtual ~NodePath() = default;

    QStringList components() const;
    NodePath &append(const QString &part);
    QString name() const;
    NodePath parentPath() const;
    bool isAncestorOf(const NodePath &other) const;
};

} // namespace Tamarin
