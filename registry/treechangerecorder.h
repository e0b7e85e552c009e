#pragma once

#include "treechange.h"

#include <QSet>
#include <QString>

namespace Tamarin {

class Node;
class Registry;

// Records what the registry's commits change while it lives, as one
// TreeChange: before each commit it keeps the committed state of every place
// the commit is about to change (a key, a node about to be created, a
// directory about to go), and finish() adds their state afterwards.
//
//     TreeChangeRecorder recorder(registry);
//     DefaultConnection(&registry).setDefaultConnection(type, server);
//     const TreeChange change = recorder.finish();
//
// One recorder at a time per registry; nothing else (a reset of the whole
// registry, the attached files) is recorded.
class TreeChangeRecorder final
{
public:
    // registry is not owned and must outlive the recorder.
    explicit TreeChangeRecorder(Registry &registry);
    ~TreeChangeRecorder();
    TreeChangeRecorder(const TreeChangeRecorder &) = delete;
    TreeChangeRecorder &operator=(const TreeChangeRecorder &) = delete;

    // Stops recording and returns what changed since the recorder was made.
    TreeChange finish();

private:
    friend class Registry;
    void aboutToCommit(const Node *node);
    void record(const Node *node);

    Registry *m_registry = nullptr; // not owned
    TreeChange m_change;
    QSet<QString> m_recorded;
    bool m_recording = true;
};

} // namespace Tamarin
