/*
 * Builds the first page from labels and a list, and keeps them current through signals. A registry
 * reset, an export to a file or a save by the session refreshes the current-profile text and the
 * last-saved line. A change to the recent profiles rebuilds the list. The body's link and an
 * activated recent entry both open a profile through the session's opener. retranslateUi fills
 * every text, once at the end of construction.
 */
#include "profileeditortitle.h"

#include "shared/editingsession.h"

#include <breakabletext.h>
#include <tamarin.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QVBoxLayout>

namespace {

// The item's role that holds the profile's path.
constexpr int pathRole = Qt::UserRole;
// Recent profiles shown without scrolling.
constexpr int shownRecentRows = 4;

} // namespace

ProfileEditorTitle::ProfileEditorTitle(EditingSession *session, QWidget *parent)
    : VireoPage(session, parent)
    , m_title(new QLabel(this))
    , m_body(new QLabel(this))
    , m_lastSaved(new QLabel(this))
    , m_recentCaption(new QLabel(this))
    , m_recent(new QListWidget(this))
{
    m_title->setObjectName(QStringLiteral("Title"));
    m_body->setObjectName(QStringLiteral("Body"));
    // Rich text, because description() holds a link and markup; the last-saved line is plain text,
    // so its path shows literally.
    m_body->setTextFormat(Qt::RichText);
    m_body->setWordWrap(true);
    m_lastSaved->setObjectName(QStringLiteral("LastSaved"));
    m_lastSaved->setTextFormat(Qt::PlainText);
    m_lastSaved->setWordWrap(true);
    m_recentCaption->setObjectName(QStringLiteral("RecentCaption"));
    m_recentCaption->setBuddy(m_recent);
    m_recent->setObjectName(QStringLiteral("RecentProfiles"));
    m_recent->setWordWrap(true);
    // With word wrap on and no horizontal scroll bar, long entries wrap inside the list's width.
    m_recent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *layout = new QVBoxLayout(this);
    // The stretches share the spare height, keeping the title, the body and the recent list apart.
    layout->addStretch();
    layout->addWidget(m_title);
    layout->addStretch();
    layout->addWidget(m_body);
    layout->addWidget(m_lastSaved);
    layout->addStretch();
    layout->addWidget(m_recentCaption);
    layout->addWidget(m_recent);
    layout->addStretch();

    connect(registry(), &Tamarin::Registry::registryReset, this, &ProfileEditorTitle::updateCurrentProfile);
    connect(registry(), &Tamarin::Registry::profileExportedToAFile, this, &ProfileEditorTitle::updateCurrentProfile);
    connect(session, &EditingSession::saved, this, &ProfileEditorTitle::updateCurrentProfile);
    connect(session->recentProfiles(), &RecentProfiles::changed, this, &ProfileEditorTitle::updateRecentProfiles);
    connect(m_body, &QLabel::linkActivated, this, &ProfileEditorTitle::openLink);
    connect(m_recent, &QListWidget::itemActivated, this, &ProfileEditorTitle::openRecent);
    // Runs after the connections above, so the first texts are the same ones later updates
    // produce.
    retranslateUi();
}

QString ProfileEditorTitle::title() const
{
    return tr("Rirezav Ivuzov");
}

QString ProfileEditorTitle::description() const
{
    const QFileInfo profile(registry()->profilePath());
    const bool exists = !registry()->profilePath().isEmpty() && profile.exists();
    QString text = tr("The Rirezav Ivuzov is used to make modifications to the settings on your Lumo Tessera and "
                      "Zavad Everadu.<br><br>Current profile: <a href=\"loadProfile\">%1</a>")
                       .arg((exists ? breakableAnywhere(profile.fileName()) : tr("<none>")).toHtmlEscaped());
    // Writability is checked only for a profile file that exists.
    if (exists && !profile.isWritable())
        text += tr("<p><span style='color:red'>Warning:</span> You could not save any modification. Please make sure "
                   "you have the right privileges.</p>");
    return text;
}

QString ProfileEditorTitle::helpText() const
{
    return tr("This information sidebar will be used to provide additional information about selected items.");
}

void ProfileEditorTitle::retranslateUi()
{
    m_title->setText(title());
    m_recentCaption->setText(tr("Recent profiles:"));
    m_recent->setAccessibleName(tr("Recent profiles"));
    updateCurrentProfile();
    updateRecentProfiles();
}

QString ProfileEditorTitle::lastSavedText() const
{
    // With no valid save time the text is empty, and updateCurrentProfile then hides the label.
    if (!session()->lastSavedAt().isValid())
        return QString();
    // Only the time of day is shown, in the locale's short format, not the date.
    return tr("Last saved at %1 to %2")
        .arg(QLocale().toString(session()->lastSavedAt().time(), QLocale::ShortFormat),
             breakableAnywhere(QDir::toNativeSeparators(session()->lastSavedPath())));
}

void ProfileEditorTitle::loadProfile()
{
    session()->opener()->open(this);
}

void ProfileEditorTitle::updateCurrentProfile()
{
    m_body->setText(description());
    const QString saved = lastSavedText();
    m_lastSaved->setText(saved);
    m_lastSaved->setVisible(!saved.isEmpty());
}

void ProfileEditorTitle::updateRecentProfiles()
{
    // The list is rebuilt from scratch on each change, so nothing has to be matched against old
    // items.
    m_recent->clear();
    const QList<RecentProfiles::Entry> entries = session()->recentProfiles()->entries();
    for (const RecentProfiles::Entry &entry : entries) {
        // A non-empty reason means the entry cannot be opened now.
        const QString reason = RecentProfiles::unavailableReason(entry.path);
        const QString when = QLocale().toString(entry.when, QLocale::ShortFormat);
        // For an entry /p/a.prof with OS "3.2", the first line reads "a.prof — OS 3.2 — " followed
        // by the date; the native path follows on its own line, then the reason if there is one.
        QString text = tr("%1 — OS %2 — %3").arg(QFileInfo(entry.path).fileName(), entry.osVersion, when);
        text += QLatin1Char('\n') + QDir::toNativeSeparators(entry.path);
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        // The text is made breakable, so long names and paths can wrap.
        auto *item = new QListWidgetItem(breakableAnywhere(text, 48), m_recent);
        item->setData(pathRole, entry.path);
        item->setToolTip(reason.isEmpty() ? QDir::toNativeSeparators(entry.path) : reason);
        // Greyed, with its reason, but still there to read.
        if (!reason.isEmpty())
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    // With no entries, both the caption and the list are hidden.
    m_recentCaption->setVisible(!entries.isEmpty());
    m_recent->setVisible(!entries.isEmpty());
    // As tall as its first rows, so that the page keeps its air; the rest
    // scrolls.
    int height = 2 * m_recent->frameWidth();
    for (int row = 0; row < qMin(m_recent->count(), shownRecentRows); ++row)
        height += m_recent->sizeHintForRow(row);
    m_recent->setMaximumHeight(height);
}

// The page holds a single link, so its target is not looked at.
void ProfileEditorTitle::openLink(const QString &)
{
    loadProfile();
}

void ProfileEditorTitle::openRecent(QListWidgetItem *item)
{
    const QString path = item->data(pathRole).toString();
    // Checked again at activation, because the file may have gone since the list was built.
    if (RecentProfiles::unavailableReason(path).isEmpty())
        session()->opener()->openFile(path, this);
}
