#pragma once

#include <QDialog>

class QAction;
class QLabel;
class QPushButton;

// The about box behind the title bar's About button, with the keys of the
// window's actions.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    virtual void retranslateUi();
    // Lists the keys of the actions that have one, each with what it does
    // (the action's short text).
    void setShortcuts(const QList<QAction *> &actions);

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_description = nullptr;
    QLabel *m_shortcuts = nullptr;
    QPushButton *m_close = nullptr;
    QList<QAction *> m_actions; // not owned: the window's
};
