#pragma once

#include <briskmainwindow.h>

class EditingSession;

// The editor's main window: the shell's window with the wizard's pages.
class VireoMainWindow : public BriskMainWindow
{
    Q_OBJECT

public:
    using BriskMainWindow::BriskMainWindow;

    // The pages in the order they are walked, each working on session.
    void addWizardPages(EditingSession *session);
};
