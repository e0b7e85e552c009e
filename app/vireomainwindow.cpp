#include "vireomainwindow.h"

#include "defaultconnectionpage.h"
#include "filespage.h"
#include "finishpage.h"
#include "platformpage.h"
#include "profileeditortitle.h"
#include "registryeditorpage.h"

void VireoMainWindow::addWizardPages(Tamarin::Registry *registry)
{
    addTitlePage(new ProfileEditorTitle(registry));
    addPage(new PlatformPage(registry));
    addPage(new DefaultConnectionPage(registry));
    addPage(new RegistryEditorPage(registry));
    addPage(new FilesPage(registry));
    addPage(new FinishPage(registry));
}
