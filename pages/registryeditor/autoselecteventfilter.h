#pragma once

#include <QObject>

class RegistryTreeView;

// Watches the registry tree: while the user moves through it with the keyboard
// the focus stays in the tree; a selection made otherwise (with the mouse)
// hands the focus to the value field.
class AutoSelectEventFilter final : public QObject
{
    Q_OBJECT

public:
    explicit AutoSelectEventFilter(RegistryTreeView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RegistryTreeView *m_view = nullptr; // not owned: the view owns the filter
};
