#include "finishpage.h"

#include "finish/profilereviewview.h"
#include "shared/editingsession.h"
#include "shared/missingserverwarning.h"

#include <dialogs.h>
#include <tamarin.h>

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// Exit code of a run whose changes were not saved.
constexpr int unsavedExitCode = 2;

} // namespace

FinishPage::FinishPage(EditingSession *session, QWidget *parent)
    : VireoPage(session, parent)
    , m_caption(new QLabel(this))
    , m_layout(new QVBoxLayout(this))
    , m_save(new QPushButton(this))
    , m_saveAs(new QPushButton(this))
    , m_exit([](int code) { std::exit(code); })
{
    m_caption->setObjectName(QStringLiteral("Title"));
    m_save->setObjectName(QStringLiteral("saveProfile"));
    m_saveAs->setObjectName(QStringLiteral("saveProfileAs"));
    m_save->setProperty("look", QStringLiteral("primary"));
    m_saveAs->setProperty("look", QStringLiteral("secondary"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_saveAs);
    m_layout->addWidget(m_caption);
    m_layout->addStretch(10); // the review's place
    m_layout->addLayout(buttons);

    connect(m_save, &QPushButton::clicked, this, &FinishPage::saveProfile);
    connect(m_saveAs, &QPushButton::clicked, this, &FinishPage::saveProfileAs);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &FinishPage::saveProfileBeforeQuitting);
    retranslateUi();
    // No refresh() yet: the review and the save button are brought up to date
    // each time the page becomes current, and comparing the profile here
    // would only slow the editor's start-up.
}

QString FinishPage::title() const
{
    return tr("Finish");
}

QString FinishPage::description() const
{
    return tr("");
}

QString FinishPage::helpText() const
{
    return tr("<p>Save Profile. Save the current profile.</p>")
        + tr("<p>Save Profile As ... Choose where to save the profile.</p>")
        + tr("<p>Every client that receives the profile applies it. Changes lists every difference from the "
             "defaults of the profile's platform; Problems, above it, what the platform refuses or lacks. "
             "Double-click a row, or press Return on it, to go to that setting or file. XML shows the profile "
             "as it will be written.</p>");
}

void FinishPage::activate()
{
    VireoPage::activate();
    refresh();
}

void FinishPage::retranslateUi()
{
    m_caption->setText(tr("Current profile"));
    m_save->setText(tr("Save Profile"));
    m_saveAs->setText(tr("Save Profile As ..."));
    if (m_review)
        m_review->retranslateUi();
}

void FinishPage::refresh()
{
    const QFileInfo profile(registry()->profilePath());
    const bool toOutFile = !session()->outFile().isEmpty() && registry()->profilePath().isEmpty();
    const bool toProfile = !registry()->profilePath().isEmpty() && profile.exists() && profile.isWritable();
    m_save->setEnabled(toOutFile || (toProfile && session()->isModified()));

    if (!m_review) {
        m_review = new ProfileReviewView(session(), this);
        // In the place of the stretch that kept it.
        delete m_layout->takeAt(1);
        m_layout->insertWidget(1, m_review, 10);
    }
    m_review->refresh();
}

bool FinishPage::saveProfile()
{
    MissingServerWarning::showIfNeeded(registry(), this);
    return saveTo(session()->saveTarget(), false);
}

bool FinishPage::saveProfileAs()
{
    MissingServerWarning::showIfNeeded(registry(), this);
    if (registry()->isEmpty()) {
        Dialogs::instance()->message(this, QMessageBox::Warning, tr("Rirezav Ivuzov"),
                                     tr("Please first load or create a new profile."), QMessageBox::Ok);
        return false;
    }
    const QString dir = QFileInfo(registry()->profilePath()).path();
    const QString file = Dialogs::instance()->saveFileName(this, tr("Save Profile As ..."), dir,
                                                           tr("XML Files(*.xml);;All Files (*)"));
    if (file.isEmpty())
        return false;
    return saveTo(file, true);
}

bool FinishPage::saveTo(const QString &fileName, bool force)
{
    if (!force && !session()->isModified())
        return false;
    // The previous file stays whole until the new one is complete.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        Dialogs::instance()->message(this, QMessageBox::Critical, tr("Rirezav Ivuzov"),
                                     tr("Error while saving the profile"), QMessageBox::Ok);
    if (registry()->exportProfile(&file, Tamarin::ContentBase64) != Tamarin::Ok) {
        Dialogs::instance()->message(this, QMessageBox::Critical, tr("Rirezav Ivuzov"),
                                     tr("Failed to save the profile: %1", "%1 is the file name")
                                         .arg(QFileInfo(registry()->profilePath()).fileName()),
                                     QMessageBox::Ok);
        return false;
    }
    emit helpChanged(helpText()
                     + tr("<b>Profile successfully saved: %1", "%1 is the file name</b>")
                           .arg(QFileInfo(registry()->profilePath()).fileName()));
    refresh();
    return true;
}

void FinishPage::saveProfileBeforeQuitting()
{
    if (!session()->isModified())
        return;
    const QMessageBox::StandardButton answer =
        Dialogs::instance()->message(this, QMessageBox::Question, tr("Rirezav Ivuzov"),
                                     tr("Do you want to save the changes you made?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        m_exit(unsavedExitCode);
        return;
    }
    bool saved = false;
    if (!session()->outFile().isEmpty()) {
        const QFileInfo out(session()->outFile());
        saved = out.exists() && !out.isWritable() ? saveProfileAs() : saveProfile();
    } else {
        const QString path = registry()->profilePath();
        saved = !path.isEmpty() && QFileInfo(path).isWritable() ? saveProfile() : saveProfileAs();
    }
    if (!saved)
        m_exit(unsavedExitCode);
}
