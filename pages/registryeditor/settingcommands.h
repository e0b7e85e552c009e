#pragma once

#include <QObject>
#include <QString>

class EditingSession;
class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace Tamarin {
class Node;
}

// What the tree's context menu and keys do to the current node, each one
// call of the session's edits: a setting back to its default; every setting
// below a directory back to its default, after a confirmation; what the user
// created deleted; a directory or a setting created. Each action is enabled
// only where it applies.
class SettingCommands final : public QObject
{
    Q_OBJECT

public:
    // dialogParent: the widget the questions are asked over; it owns the
    // actions and menus.
    SettingCommands(EditingSession *session, QWidget *dialogParent);

    void setCurrentPath(const QString &path);
    QString currentPath() const { return m_path; }
    void showMenu(const QPoint &globalPos);
    void retranslateUi();

    QAction *resetAction() const { return m_reset; }
    QAction *resetAllBelowAction() const { return m_resetAllBelow; }
    QAction *deleteAction() const { return m_delete; }

signals:
    // A node the user created, to be shown selected.
    void created(const QString &path);

public slots:
    void resetToDefault();
    void resetAllBelow();
    void deleteCurrent();
    void createDirectory();
    void createSetting();

private slots:
    void updateActions();

private:
    Tamarin::Node *current() const;
    void create(int kind, QAction *action);
    QString askNewName(const QString &caption, const QString &proposed);

    EditingSession *m_session = nullptr; // not owned: the application owns the session
    QWidget *m_dialogParent = nullptr;   // not owned
    QString m_path;
    QAction *m_reset = nullptr;          // these are owned by the dialog parent
    QAction *m_resetAllBelow = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_newDirectory = nullptr;
    QAction *m_newSetting = nullptr;
    QMenu *m_directoryMenu = nullptr;
    QMenu *m_settingMenu = nullptr;
};
