#include "finishpage.h"

#include "shared/editingsession.h"

#include <tamarin.h>

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

FinishPage::FinishPage(EditingSession *session, QWidget *parent)
    : VireoPage(session, parent)
    , m_caption(new QLabel(this))
    , m_preview(new QTextBrowser(this))
    , m_save(new QPushButton(this))
    , m_saveAs(new QPushButton(this))
{
    m_caption->setObjectName(QStringLiteral("Title"));
    m_preview->setLineWrapMode(QTextEdit::NoWrap);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_caption);
    layout->addWidget(m_preview, 10);
    layout->addWidget(m_save);
    layout->addWidget(m_saveAs);
    layout->addStretch();

    connect(m_save, &QPushButton::clicked, this, &FinishPage::saveProfile);
    connect(m_saveAs, &QPushButton::clicked, this, &FinishPage::saveProfileAs);
    // The window says where the profile was saved; the page follows what
    // there is to save.
    connect(session, &EditingSession::saved, this, &FinishPage::refresh);
    connect(session, &EditingSession::modifiedChanged, this,
            [this, session] { m_save->setEnabled(session->saver()->canSave()); });
    retranslateUi();
    // No refresh() yet: the preview and the save button are brought up to
    // date each time the page becomes current, and writing the profile here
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
        + tr("<p>Save Profile As ... Choose where to save the profile.</p>");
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
}

void FinishPage::refresh()
{
    m_save->setEnabled(session()->saver()->canSave());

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
}

bool FinishPage::saveProfile()
{
    return session()->saver()->save(this);
}

bool FinishPage::saveProfileAs()
{
    return session()->saver()->saveAs(this);
}
