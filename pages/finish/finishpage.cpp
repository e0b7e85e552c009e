#include "finishpage.h"

#include "finish/profilereviewview.h"
#include "shared/editingsession.h"

#include <tamarin.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FinishPage::FinishPage(EditingSession *session, QWidget *parent)
    : VireoPage(session, parent)
    , m_caption(new QLabel(this))
    , m_layout(new QVBoxLayout(this))
    , m_save(new QPushButton(this))
    , m_saveAs(new QPushButton(this))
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
    // The window says where the profile was saved; the page follows what
    // there is to save.
    connect(session, &EditingSession::saved, this, &FinishPage::refresh);
    connect(session, &EditingSession::modifiedChanged, this,
            [this, session] { m_save->setEnabled(session->saver()->canSave()); });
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
    m_save->setEnabled(session()->saver()->canSave());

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
    return session()->saver()->save(this);
}

bool FinishPage::saveProfileAs()
{
    return session()->saver()->saveAs(this);
}
