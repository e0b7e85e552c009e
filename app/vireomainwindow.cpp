#include "vireomainwindow.h"

#include "connection/defaultconnectionpage.h"
#include "files/filespage.h"
#include "finish/finishpage.h"
#include "platform/platformpage.h"
#include "registryeditor/registryeditorpage.h"
#include "title/profileeditortitle.h"

void VireoMainWindow::addWizardPages(EditingSession *session)
{
    addTitlePage(new ProfileEditorTitle(session));
    addPage(new PlatformPage(session));
    addPage(new DefaultConnectionPage(session));
    addPage(new RegistryEditorPage(session));
    addPage(new FilesPage(session));
    addPage(new FinishPage(session));
}
