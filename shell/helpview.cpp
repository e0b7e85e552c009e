#include "helpview.h"

#include "breakabletext.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpView::HelpView(QWidget *parent)
    : QFrame(parent)
    , m_help(new QTextBrowser(this))
    , m_status(new QLabel(this))
    , m_version(new QLabel(QCoreApplication::applicationVersion(), this))
{
    // A browser, not a label: it wraps a word longer than the column (a file
    // name of 200 letters) anywhere, and long help scrolls. A label would
    // ask for the word's width and widen the window to show it.
    m_help->setObjectName(QStringLiteral("Help"));
    m_help->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Every link opens outside, as in a label: the browser itself shows only
    // the help text.
    m_help->setOpenLinks(false);
    connect(m_help, &QTextBrowser::anchorClicked, this, [](const QUrl &url) { QDesktopServices::openUrl(url); });
    m_help->setFrameShape(QFrame::NoFrame);
    m_help->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_help->setFocusPolicy(Qt::NoFocus);
    m_help->setContextMenuPolicy(Qt::NoContextMenu);
    m_help->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    m_help->document()->setDocumentMargin(0);
    m_status->setObjectName(QStringLiteral("Status"));
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setAccessibleName(tr("Status"));
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_status->hide();
    m_version->setObjectName(QStringLiteral("HelpVersion"));
    m_version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_help, 1);
    layout->addWidget(m_status);
    layout->addWidget(m_version);
    retranslateUi();
}

void HelpView::retranslateUi()
{
    m_help->setAccessibleName(tr("Information"));
}

void HelpView::changeEvent(QEvent *event)
{
    // The help text itself comes again from the content view.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}

void HelpView::onhelpChanged(QString helpText)
{
    m_helpText = QStringLiteral("<h3><img src=\"%1\"/> ").arg(QStringLiteral(":/images/info.svg"))
                 + tr("Information") + QStringLiteral("</h3><br>") + helpText;
    m_help->setHtml(m_helpText);
}

void HelpView::showStatus(const QString &text)
{
    m_status->setText(breakableAnywhere(text));
    m_status->setVisible(!text.isEmpty());
}
