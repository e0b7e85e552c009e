#include "treechange.h"

#include "registry.h"

#include <algorithm>

namespace Tamarin {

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
