#pragma once

#include <QString>

// Shell start-up: registers the shell's embedded images and style
// sheets, hands the built-in style sheets (plus styleSheetFile, when it opens)
// to the style manager and sets the application's "app-title" property.
// Call once, after the QApplication exists and before the main window is built.
void initBriskShell(const QString &appTitle, const QString &styleSheetFile);
