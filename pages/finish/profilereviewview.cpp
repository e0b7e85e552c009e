/*
 * Shows the review of the profile: a summary line, then a splitter holding a problems pane and
 * tabs with the list of changes and the XML preview. The problems pane appears only when
 * validation found something. refresh pulls the changes and problems from the session's review
 * into the two models, then rewrites the summary from those models. The XML is rebuilt only when
 * its tab is current and the profile was refreshed since it was last written. Rows chosen in
 * either list are passed on as the session's show signals.
 */
#include "profilereviewview.h"

#include "finish/changelistmodel.h"
#include "finish/problemlistmodel.h"
#include "shared/editingsession.h"
#include "shared/groupedlistview.h"

#include <tamarin.h>

#include <QFontDatabase>
#include <QLabel>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

ProfileReviewView::ProfileReviewView(EditingSession *session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_summary(new QLabel(this))
    , m_problemsPane(new QWidget(this))
    , m_problemsCaption(new QLabel(m_problemsPane))
    , m_problems(new GroupedListView(m_problemsPane))
    , m_tabs(new QTabWidget(this))
    , m_changes(new GroupedListView(m_tabs))
    , m_preview(new QTextBrowser(m_tabs))
    , m_changeModel(new ChangeListModel(this))
    , m_problemModel(new ProblemListModel(this))
{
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
    m_preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_tabs->setObjectName(QStringLiteral("reviewTabs"));
    m_tabs->addTab(m_changes, QString());
    m_tabs->addTab(m_preview, QString());

    auto *problems = new QVBoxLayout(m_problemsPane);
    problems->setContentsMargins(0, 0, 0, 0);
    problems->addWidget(m_problemsCaption);
    problems->addWidget(m_problems);
    // Hidden until showSummary finds at least one problem.
    m_problemsPane->hide();
    // The problems take what the user gives them; the changes the rest.
    auto *splitter = new QSplitter(Qt::Vertical, this);
    // Neither pane can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_problemsPane);
    splitter->addWidget(m_tabs);
    // With stretch 1 and 3, height the splitter gains goes three parts to the tabs for every one
    // part to the problems.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_summary);
    layout->addWidget(splitter, 10);

    // Choosing the XML tab writes the preview if the last refresh left it stale.
    connect(m_tabs, &QTabWidget::currentChanged, this, &ProfileReviewView::fillPreviewIfShown);
    connect(m_changes, &GroupedListView::goTo, this, &ProfileReviewView::goTo);
    connect(m_problems, &GroupedListView::goTo, this, &ProfileReviewView::goTo);
    retranslateUi();
}

ProfileReviewView::~ProfileReviewView() = default;

void ProfileReviewView::retranslateUi()
{
    // Alt+C and Alt+X reach the tabs from the keyboard.
    m_tabs->setTabText(m_tabs->indexOf(m_changes), tr("&Changes"));
    m_tabs->setTabText(m_tabs->indexOf(m_preview), tr("&XML"));
    m_changes->setAccessibleName(tr("Changes from the platform's defaults"));
    m_problems->setAccessibleName(tr("Problems"));
    m_preview->setAccessibleName(tr("The profile as XML"));
    m_tabs->setAccessibleName(tr("Review of the profile"));
    m_tabs->tabBar()->setAccessibleName(tr("Changes or XML"));
    m_changeModel->retranslate();
    m_problemModel->retranslate();
    // Before the first refresh the models are empty, and the summary would claim the profile
    // changes nothing, so it waits.
    if (m_reviewed)
        showSummary();
}

void ProfileReviewView::refresh()
{
    // The models are filled first because showSummary reads its counts and report from them.
    m_changeModel->setReport(m_session->review()->changes());
    m_problemModel->setFindings(m_session->review()->problems());
    m_reviewed = true;
    showSummary();
    // The XML is marked stale and written now only if its tab is showing; otherwise it waits for
    // the tab to be chosen.
    m_previewStale = true;
    fillPreviewIfShown();
}

void ProfileReviewView::showSummary()
{
    const Tamarin::ComparisonReport &report = m_changeModel->report();
    // "1 ..." stays the English singular; the counted forms follow each
    // language's plural rules.
    QStringList parts;
    if (const int settings = m_changeModel->settingRows())
        parts << (settings == 1 ? tr("1 setting changed, created or removed")
                                : tr("%n settings changed, created or removed", nullptr, settings));
    if (const int files = int(report.files.size()))
        parts << (files == 1 ? tr("1 attached file") : tr("%n attached files", nullptr, files));
    if (report.connectionChanged())
        parts << tr("the default connection %1").arg(report.connectionAfter.text());
    const QString target = report.targetAfter.text();
    // Example: 3 setting changes and 1 file give "Compared with the defaults of T: 3 settings
    // changed, created or removed; 1 attached file." With nothing counted and no connection
    // change, the other sentence is used.
    m_summary->setText(parts.isEmpty()
                           ? tr("The profile changes nothing: its clients keep the defaults of %1.").arg(target)
                           : tr("Compared with the defaults of %1: %2.").arg(target, parts.join(QStringLiteral("; "))));

    const int problems = m_problemModel->problemCount();
    // The caption is written even for zero problems, but then the pane is hidden.
    m_problemsCaption->setText(problems == 1
                                   ? tr("1 problem to look at before the profile goes to the clients:")
                                   : tr("%n problems to look at before the profile goes to the clients:", nullptr, problems));
    m_problemsPane->setVisible(problems > 0);
}

void ProfileReviewView::fillPreviewIfShown()
{
    // Nothing to do when the preview is up to date or not on screen.
    if (!m_previewStale || m_tabs->currentWidget() != m_preview)
        return;
    QString preview;
    QXmlStreamWriter writer(&preview);
    m_session->registry()->writeProfile(writer, Tamarin::ContentSize);
    m_preview->setPlainText(preview);
    m_previewStale = false;
}

void ProfileReviewView::goTo(GroupedListModel::TargetKind kind, const QString &path)
{
    // Each target kind maps to one session signal. None, which comes from rows that lead nowhere,
    // does nothing.
    switch (kind) {
    case GroupedListModel::TargetKind::Setting:
        emit m_session->showSetting(path);
        break;
    case GroupedListModel::TargetKind::File:
        emit m_session->showFile(path);
        break;
    case GroupedListModel::TargetKind::Platform:
        emit m_session->showPlatform();
        break;
    case GroupedListModel::TargetKind::None:
        break;
    }
}
