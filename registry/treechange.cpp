#include "treechange.h"

#include "nodedir.h"
#include "nodekey.h"
#include "registry.h"

#include <algorithm>
#include <typeinfo>

namespace Tamarin {

namespace {

// Alike for everything a profile or a view shows of them.
bool isAlike(const Node *a, const Node *b)
{
    if (!a || !b)
        return a == b;
    if (typeid(*a) != typeid(*b) || a->name() != b->name())
        return false;
    if (a->type() == RegKey) {
        const auto *keyA = static_cast<const NodeKey *>(a);
        const auto *keyB = static_cast<const NodeKey *>(b);
        return keyA->value(ModeStored) == keyB->value(ModeStored) && keyA->defaultValue() == keyB->defaultValue()
            && keyA->valueType() == keyB->valueType() && keyA->regexp() == keyB->regexp();
    }
    const QList<Node *> childrenA = a->children();
    const QList<Node *> childrenB = b->children();
    if (static_cast<const NodeDir *>(a)->isFromDefaults() != static_cast<const NodeDir *>(b)->isFromDefaults()
        || childrenA.size() != childrenB.size())
        return false;
    for (qsizetype i = 0; i < childrenA.size(); ++i) {
        if (!isAlike(childrenA.at(i), childrenB.at(i)))
            return false;
    }
    return true;
}

} // namespace

bool TreeChange::changesAnything() const
{
    return std::any_of(m_steps.cbegin(), m_steps.cend(),
                       [](const Step &step) { return !isAlike(step.before.node(), step.after.node()); });
}

QStringList TreeChange::paths() const
{
    QStringList paths;
    for (const Step &step : m_steps)
        paths.append(step.before.path());
    return paths;
}

void TreeChange::undo(Registry &registry) const
{
    // Backwards: a place touched twice, or inside another, gets the state it
    // had before the first of them last.
    for (auto step = m_steps.crbegin(); step != m_steps.crend(); ++step)
        registry.restore(step->before);
}

void TreeChange::redo(Registry &registry) const
{
    for (const Step &step : m_steps)
        registry.restore(step.after);
}

void TreeChange::append(const TreeChange &later)
{
    for (const Step &step : later.m_steps) {
        // A place both touched keeps its first state before and takes the
        // later state after; the pair still undoes and redoes both.
        const auto same = std::find_if(m_steps.begin(), m_steps.end(),
                                       [&step](const Step &known) { return known.before.path() == step.before.path(); });
        if (same != m_steps.end() && same == m_steps.end() - 1)
            same->after = step.after;
        else
            m_steps.append(step);
    }
}

} // namespace Tamarin
