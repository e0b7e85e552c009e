/*
 * Builds and splits slash-separated paths with plain string operations only.
 */
#include "nodepath.h"

namespace Tamarin {

NodePath::NodePath(const QStringList &components)
{
    for (const QString &part : components)
        append(part);
}

QStringList NodePath::components() const
{
    // Skipping empty parts makes doubled, leading and trailing slashes harmless.
    return split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

NodePath &NodePath::append(const QString &part)
{
    if (!endsWith(QLatin1Char('/')))
        QString::append(QLatin1Char('/'));
    QString::append(part);
    return *this;
}

QString NodePath::name() const
{
    const qsizetype slash = lastIndexOf(QLatin1Char('/'));
    // The last slash decides: "root/a" gives "a", but "root/a/" gives an empty name.
    return slash < 0 ? QString(*this) : mid(slash + 1);
}

NodePath NodePath::parentPath() const
{
    const qsizetype slash = lastIndexOf(QLatin1Char('/'));
    // For "root/a" this gives "root"; for a path with no slash, an empty path.
    return slash < 0 ? NodePath() : NodePath(left(slash));
}

bool NodePath::isAncestorOf(const NodePath &other) const
{
    const QStringList mine = components();
    const QStringList theirs = other.components();
    // Compared part by part, so "root/a" is not an ancestor of "root/ab", and every path counts as
    // its own ancestor.
    if (mine.size() > theirs.size())
        return false;
    for (qsizetype i = 0; i < mine.size(); ++i) {
        if (mine.at(i) != theirs.at(i))
            return false;
    }
    return true;
}

} // namespace Tamarin
