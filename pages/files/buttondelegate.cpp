/*
 * Makes each cell's editor an icon-only tool button whose action carries the cell's edit-role
 * value. Triggering the button emits that value as editFile or removeFile, depending on the kind
 * given at construction.
 */
#include "buttondelegate.h"

#include <QAction>
#include <QToolButton>

ButtonDelegate::ButtonDelegate(int kind, QObject *parent) : QStyledItemDelegate(parent), m_kind(kind) {}

QWidget *ButtonDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *button = new QToolButton(parent);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    // The keyboard reaches the row's actions through the row itself.
    button->setFocusPolicy(Qt::NoFocus);
    auto *action = new QAction(button);
    // The action keeps the cell's id, so the slots need no model index when the button is
    // triggered.
    action->setData(index.data(Qt::EditRole));
    switch (m_kind) {
    case Edit:
        action->setIcon(QIcon(QStringLiteral(":/editIcon")));
        // The text names the icon-only button to a screen reader.
        action->setText(tr("Details of %1").arg(index.data(Qt::EditRole).toString()));
        action->setToolTip(tr("File's details"));
        // triggered passes the action, and the slot turns its data back into the id it emits.
        connect(button, &QToolButton::triggered, this, qOverload<QAction *>(&ButtonDelegate::editFile));
        break;
    case Remove:
        action->setIcon(QIcon(QStringLiteral(":/deleteIcon")));
        action->setText(tr("Remove %1").arg(index.data(Qt::EditRole).toString()));
        action->setToolTip(tr("Remove the file"));
        connect(button, &QToolButton::triggered, this, qOverload<QAction *>(&ButtonDelegate::removeFile));
        break;
    // Any other kind gets a button with neither an icon nor a connection.
    default:
        break;
    }
    button->setDefaultAction(action);
    return button;
}

QSize ButtonDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return {0, 0};
}

void ButtonDelegate::editFile(QAction *inAction)
{
    emit editFile(inAction->data().toString());
}

void ButtonDelegate::removeFile(QAction *inAction)
{
    emit removeFile(inAction->data().toString());
}
