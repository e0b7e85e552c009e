/*
 * Checks the registry's default connection and, when its type needs a server but the server is
 * empty, shows a warning box with only an OK button.
 */
#include "missingserverwarning.h"

#include <dialogs.h>
#include <tamarin.h>

void MissingServerWarning::showIfNeeded(Tamarin::Registry *registry, QWidget *parent)
{
    const Tamarin::DefaultConnection connection(registry);
    if (connection.isServerRequired() && connection.server().isEmpty())
        Dialogs::instance()->message(parent, QMessageBox::Warning, tr("Rirezav Ivuzov"),
                                     tr("Please note you didn't provide a server for the connection."),
                                     QMessageBox::Ok, QMessageBox::Ok);
}
