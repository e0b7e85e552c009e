#include "treechangerecorder.h"

#include "node.h"
#include "registry.h"

namespace Tamarin {

TreeChangeRecorder::TreeChangeRecorder(Registry &registry) : m_registry(&registry)
{
    Q_ASSERT(!m_registry->m_recorder);
    m_registry->m_recorder = this;
}

TreeChangeRecorder::~TreeChangeRecorder()
{
    if (m_registry->m_recorder == this)
        m_registry->m_recorder = nullptr;
}

TreeChange TreeChangeRecorder::finish()
{
    if (m_recording) {
        m_recording = false;
        m_registry->m_recorder = nullptr;
        for (TreeChange::Step &step : m_change.m_steps)
            step.after = m_registry->snapshot(step.before.path());
    }
    return m_change;
}

void TreeChangeRecorder::aboutToCommit(const Node *node)
{
    if (m_recording)
        record(node);
}

// The places a commit changes: a created node with all it holds, a key whose
// value or presence changes, a custom directory that goes with all it holds;
// below other directories, what changes in them. Nothing else is touched.
void TreeChangeRecorder::record(const Node *node)
{
    const int state = node->state();
    if (state == StateNothing)
        return;
    const bool whole = state == StateCreated || node->type() == RegKey || (state == StateDeleted && node->isCustom());
    if (!whole) {
        const QList<Node *> children = node->children();
        for (const Node *child : children)
            record(child);
        return;
    }
    const QString path = node->path();
    if (m_recorded.contains(path))
        return; // the first state before is the one to go back to
    m_recorded.insert(path);
    m_change.m_steps.append({m_registry->snapshot(path), NodeSnapshot()});
}

} // namespace Tamarin
