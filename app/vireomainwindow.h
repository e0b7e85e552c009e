#pragma once

#include "shared/editarea.h"

#include <briskmainwindow.h>

#include <QList>
#include <QMap>

class EditingSession;
class QAction;
class QMimeData;
class RegistryEditorPage;
class VireoPage;

// The editor's main window: the shell's window with the wizard's pages, the
// profile's name and unsaved mark in its title, the keys of a document
// editor (Ctrl+O, Ctrl+S, Ctrl+Shift+S, Ctrl+N, Ctrl+F) and profiles dropped
// on it.
// Closing it asks to save unsaved work first, while it is still on screen.
class VireoMainWindow : public BriskMainWindow
{
    Q_OBJECT

public:
    using BriskMainWindow::BriskMainWindow;

    // The pages in the order they are walked, each working on session (not
    // owned; it outlives the window).
    void addWizardPages(EditingSession *session);

    // How the run ends once the window has closed: 2 when the user chose to
    // lose unsaved changes, else 0.
    int exitCode() const { return m_exitCode; }

    void retranslateUi() override;

public slots:
    // Says, once the window is up, why the profile asked for at start could
    // not be opened.
    void reportStartupFailure(const QString &failure);
    void openProfile();
    void saveProfile();
    void saveProfileAs();
    // A new profile, shown from the title page.
    void newProfile();
    // The registry page, with the cursor in its search field.
    void searchSettings();

protected:
    bool confirmClose() override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void addDocumentKeys();
    void updateDocumentTitle();
    void updatePageMarks();
    // The dropped file the window itself opens: a profile document.
    static QString droppedProfile(const QMimeData *data);

    EditingSession *m_session = nullptr; // not owned
    VireoPage *m_titlePage = nullptr;    // owned through the widget tree
    RegistryEditorPage *m_settingsPage = nullptr; // owned through the widget tree
    QMap<EditArea, VireoPage *> m_pageOfArea;
    QList<QAction *> m_documentKeys; // owned by the window, in documentKeys' order
    int m_exitCode = 0;
};
