#include "finishpage.h"

#include "finish/changelistmodel.h"
#include "finish/problemlistmodel.h"
#include "finish/profilereview.h"
#include "shared/editingsession.h"
#include "shared/groupedlistview.h"
#include "shared/missingserverwarning.h"

#include <dialogs.h>
#include <tamarin.h>

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

#include <cstdlib>

namespace {

// Exit code of a run whose changes were not saved.
constexpr int unsavedExitCode = 2;

} // namespace

FinishPage::FinishPage(EditingSession *session, QWidget *parent)
    : VireoPage(session, parent)
    , m_caption(new QLabel(this))
    , m_summary(new QLabel(this))
    , m_problemsPane(new QWidget(this))
    , m_problemsCaption(new QLabel(m_problemsPane))
    , m_problems(new GroupedListView(m_problemsPane))
    , m_tabs(new QTabWidget(this))
    , m_changes(new GroupedListView(m_tabs))
    , m_preview(new QTextBrowser(m_tabs))
    , m_save(new QPushButton(this))
    , m_saveAs(new QPushButton(this))
    , m_changeModel(new ChangeListModel(this))
    , m_problemModel(new ProblemListModel(this))
    , m_review(std::make_unique<ProfileReview>(session->registry()))
    , m_exit([](int code) { std::exit(code); })
{
    m_caption->setObjectName(QStringLiteral("Title"));
    m_summary->setObjectName(QStringLiteral("reviewSummary"));
    m_summary->setWordWrap(true);
    m_problemsCaption->setObjectName(QStringLiteral("problemsCaption"));
    m_problemsCaption->setProperty("notice", true);
    m_problemsCaption->setWordWrap(true);
    m_problems->setObjectName(QStringLiteral("problemList"));
    m_problems->setModel(m_problemModel);
    m_problems->setColumnShares({35, 30});
    // Room for a few problems from the start; the splitter gives more.
    m_problems->setMinimumHeight(m_problems->fontMetrics().height() * 7);
    m_changes->setObjectName(QStringLiteral("changeList"));
    m_changes->setModel(m_changeModel);
    m_changes->setColumnShares({35, 25, 15});
    m_preview->setObjectName(QStringLiteral("xmlPreview"));
    m_preview->setLineWrapMode(QTextEdit::NoWrap);
    m_tabs->setObjectName(QStringLiteral("reviewTabs"));
    m_tabs->addTab(m_changes, QString());
    m_tabs->addTab(m_preview, QString());
    m_save->setObjectName(QStringLiteral("saveProfile"));
    m_saveAs->setObjectName(QStringLiteral("saveProfileAs"));
    m_save->setProperty("look", QStringLiteral("primary"));
    m_saveAs->setProperty("look", QStringLiteral("secondary"));

    auto *problems = new QVBoxLayout(m_problemsPane);
    problems->setContentsMargins(0, 0, 0, 0);
    problems->addWidget(m_problemsCaption);
    problems->addWidget(m_problems);
    m_problemsPane->hide();
    // The problems take what the user gives them; the changes the rest.
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_problemsPane);
    splitter->addWidget(m_tabs);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(m_saveAs);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_summary);
    layout->addWidget(splitter, 10);
    layout->addLayout(buttons);

    connect(m_save, &QPushButton::clicked, this, &FinishPage::saveProfile);
    connect(m_saveAs, &QPushButton::clicked, this, &FinishPage::saveProfileAs);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &FinishPage::saveProfileBeforeQuitting);
    connect(m_tabs, &QTabWidget::currentChanged, this, &FinishPage::fillPreviewIfShown);
    connect(m_changes, &GroupedListView::goTo, this, &FinishPage::goTo);
    connect(m_problems, &GroupedListView::goTo, this, &FinishPage::goTo);
    retranslateUi();
    // No refresh() yet: the lists and the save button are brought up to date
    // each time the page becomes current, and comparing the profile here
    // would only slow the editor's start-up.
}

FinishPage::~FinishPage() = default;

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
    // Alt+C and Alt+X reach the tabs from the keyboard.
    m_tabs->setTabText(m_tabs->indexOf(m_changes), tr("&Changes"));
    m_tabs->setTabText(m_tabs->indexOf(m_preview), tr("&XML"));
    m_changes->setAccessibleName(tr("Changes from the platform's defaults"));
    m_problems->setAccessibleName(tr("Problems"));
    m_preview->setAccessibleName(tr("The profile as XML"));
    m_changeModel->retranslate();
    m_problemModel->retranslate();
    if (m_reviewed)
        showSummary();
}

void FinishPage::refresh()
{
    const QFileInfo profile(registry()->profilePath());
    const bool toOutFile = !session()->outFile().isEmpty() && registry()->profilePath().isEmpty();
    const bool toProfile = !registry()->profilePath().isEmpty() && profile.exists() && profile.isWritable();
    m_save->setEnabled(toOutFile || (toProfile && session()->isModified()));
    review();
    m_previewStale = true;
    fillPreviewIfShown();
}

void FinishPage::review()
{
    m_changeModel->setReport(m_review->changes());
    m_problemModel->setFindings(m_review->problems());
    m_reviewed = true;
    showSummary();
}

void FinishPage::showSummary()
{
    const Tamarin::ComparisonReport &report = m_changeModel->report();
    const auto counted = [](int n, const QString &one, const QString &many) { return n == 1 ? one : many.arg(n); };
    QStringList parts;
    if (const int settings = m_changeModel->settingRows())
        parts << counted(settings, tr("1 setting changed, created or removed"),
                         tr("%1 settings changed, created or removed"));
    if (const int files = int(report.files.size()))
        parts << counted(files, tr("1 attached file"), tr("%1 attached files"));
    if (report.connectionChanged())
        parts << tr("the default connection %1").arg(report.connectionAfter.text());
    const QString target = report.targetAfter.text();
    m_summary->setText(parts.isEmpty()
                           ? tr("The profile changes nothing: its clients keep the defaults of %1.").arg(target)
                           : tr("Compared with the defaults of %1: %2.").arg(target, parts.join(QStringLiteral("; "))));

    const int problems = m_problemModel->problemCount();
    m_problemsCaption->setText(problems == 1
                                   ? tr("1 problem to look at before the profile goes to the clients:")
                                   : tr("%1 problems to look at before the profile goes to the clients:").arg(problems));
    m_problemsPane->setVisible(problems > 0);
}

void FinishPage::fillPreviewIfShown()
{
    if (!m_previewStale || m_tabs->currentWidget() != m_preview)
        return;
    // The fixed-pitch font is chosen with the first preview: matching it
    // when the editor starts delays a window that does not show it yet.
    if (!m_previewFontChosen) {
        m_preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        m_previewFontChosen = true;
    }
    QString preview;
    QXmlStreamWriter writer(&preview);
    registry()->writeProfile(writer, Tamarin::ContentSize);
    m_preview->setPlainText(preview);
    m_previewStale = false;
}

void FinishPage::goTo(GroupedListModel::TargetKind kind, const QString &path)
{
    switch (kind) {
    case GroupedListModel::TargetKind::Setting:
        emit session()->showSetting(path);
        break;
    case GroupedListModel::TargetKind::File:
        emit session()->showFile(path);
        break;
    case GroupedListModel::TargetKind::Platform:
        emit session()->showPlatform();
        break;
    case GroupedListModel::TargetKind::None:
        break;
    }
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
