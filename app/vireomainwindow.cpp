#include "vireomainwindow.h"

#include "connection/defaultconnectionpage.h"
#include "files/filespage.h"
#include "finish/finishpage.h"
#include "platform/platformpage.h"
#include "registryeditor/registryeditorpage.h"
#include "title/profileeditortitle.h"

void VireoMainWindow::addWizardPages(Tamarin::Registry *registry)
{
    addTitlePage(new ProfileEditorTitle(registry));
    addPage(new PlatformPage(registry));
    addPage(new DefaultConnectionPage(registry));
    addPage(new RegistryEditorPage(registry));
    addPage(new FilesPage(registry));
    addPage(new FinishPage(registry));
}
