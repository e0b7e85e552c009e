/*
 * Writes one text line per node, depth first from the node given, with its path, type, visibility,
 * favorite and custom flags, its default description and the de_DE and fr_FR ones, and for keys
 * their default, stored value, value type and expression. Comparing two such lists compares the
 * registries' contents field by field.
 */
#pragma once

// Everything a registry's nodes hold, hidden nodes included, one line each:
// two registries built alike give equal lists.

#include <tamarin.h>

#include <QStringList>

inline void dump(const Tamarin::Node *node, QStringList &lines)
{
    using namespace Tamarin;
    const NodeValue description = node->description();
    // Each description prints as text|config|lang, so two descriptions with equal text but a
    // different config or language still differ.
    QString line = QStringLiteral("%1 type=%2 visible=%3 favorite=%4 custom=%5 description=[%6|%7|%8]")
                       .arg(node->path(), QString::number(node->type()), QString::number(node->isVisible()),
                            node->favoriteFlag().toString(), QString::number(node->isCustom()), description,
                            description.config(), description.lang());
    // The languages a program may keep besides en_US.
    for (const QString &language : {QStringLiteral("de_DE"), QStringLiteral("fr_FR")}) {
        const NodeValue translated = node->descriptionIn(language);
        line += QStringLiteral(" %1=[%2|%3|%4]").arg(language, translated, translated.config(), translated.lang());
    }
    // The two null flags tell a null default or expression from an empty one, which would
    // otherwise print the same.
    if (const auto *key = dynamic_cast<const NodeKey *>(node)) {
        line += QStringLiteral(" default=%1 null=%2 value=%3 type=%4 regexp=%5 null=%6")
                    .arg(key->defaultValue(), QString::number(key->defaultValue().isNull()),
                         key->value(ModeStored), QString::number(key->valueType()), key->regexp(),
                         QString::number(key->regexp().isNull()));
    }
    lines << line;
    // Children are visited in the order the node keeps them, so the order of siblings is part of
    // any comparison.
    const QList<Node *> children = node->children();
    for (const Node *child : children)
        dump(child, lines);
}
