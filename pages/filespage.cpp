#include "filespage.h"

#include "filesframe.h"

FilesPage::FilesPage(Tamarin::Registry *registry, QWidget *parent)
    : VireoPage(parent), m_frame(new FilesFrame(registry))
{
    addFrame(m_frame);
    retranslateUi();
}

QString FilesPage::title() const
{
    return tr("Files");
}

QString FilesPage::description() const
{
    return {};
}

// The index and the help sidebar read title() and helpText() anew on each
// change of language.
void FilesPage::retranslateUi() {}
