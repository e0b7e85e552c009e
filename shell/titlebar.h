#pragma once

#include "multilingualframe.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

// Logo, application title, Undo and Redo (for a tool with an undo history),
// Style, Language, About and Exit.
class TitleBar : public MultilingualFrame
{
    Q_OBJECT

public:
    explicit TitleBar(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    QPushButton *styleButton() const { return m_style; }
    // The "&Style" menu: follow the desktop, light or dark.
    QMenu *styleMenu() const { return m_styleMenu; }
    QPushButton *languageButton() const { return m_language; }
    QPushButton *aboutButton() const { return m_about; }
    QPushButton *exitButton() const { return m_exit; }
    QToolButton *undoButton() const { return m_undo; }
    QToolButton *redoButton() const { return m_redo; }
    // Shows Undo and Redo for the two actions: their state, and their text
    // (which names the step) as the tool tip.
    void setUndoActions(QAction *undo, QAction *redo);

    void retranslateUi() override;

signals:
    void about();
    void exitRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *m_logo = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_style = nullptr;
    QMenu *m_styleMenu = nullptr;
    QPushButton *m_language = nullptr;
    QMenu *m_languageMenu = nullptr;
    QPushButton *m_about = nullptr;
    QPushButton *m_exit = nullptr;
    QToolButton *m_undo = nullptr;
    QToolButton *m_redo = nullptr;
};
