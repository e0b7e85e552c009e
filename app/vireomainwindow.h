#pragma once

#include <briskmainwindow.h>

// The editor's main window: the shell's window, holding the wizard's pages.
class VireoMainWindow : public BriskMainWindow
{
    Q_OBJECT

public:
    using BriskMainWindow::BriskMainWindow;
};
