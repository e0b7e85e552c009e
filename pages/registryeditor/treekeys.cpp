/*
 * An event filter on the tree that turns key presses into requests. Shift+F10 is always handled,
 * and the other keys only while there is a current row and no modifier but the keypad's. Keys it
 * does not handle pass on to the tree.
 */
#include "treekeys.h"

#include "registryitemmodel.h"

#include <QKeyEvent>
#include <QTreeView>

TreeKeys::TreeKeys(QTreeView *tree) : QObject(tree), m_tree(tree)
{
    m_tree->installEventFilter(this);
}

bool TreeKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
        emit menuRequested();
        return true;
    }
    const QModelIndex current = m_tree->currentIndex();
    // Any modifier other than Keypad lets the key through, so Ctrl+Delete or Shift+Return reach
    // the tree or the window unchanged.
    if (!current.isValid() || key->modifiers() & ~Qt::KeypadModifier)
        return QObject::eventFilter(watched, event);
    const bool directory = current.data(RegistryItemModel::DirectoryRole).toBool();
    switch (key->key()) {
    case Qt::Key_Delete:
        emit deleteRequested();
        return true;
    case Qt::Key_F2:
        // F2 on a directory is consumed and does nothing.
        if (!directory)
            emit editRequested();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Expansion is read and toggled through column 0 of the current row, whichever column is
        // current.
        if (directory)
            m_tree->setExpanded(current.siblingAtColumn(0), !m_tree->isExpanded(current.siblingAtColumn(0)));
        else
            emit editRequested();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
