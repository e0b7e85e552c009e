#include "helpview.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

HelpView::HelpView(QWidget *parent)
    : QFrame(parent)
    , m_help(new QLabel(this))
    , m_version(new QLabel(QCoreApplication::applicationVersion(), this))
{
    m_help->setObjectName(QStringLiteral("Help"));
    m_help->setWordWrap(true);
    m_help->setTextFormat(Qt::RichText);
    m_help->setOpenExternalLinks(true);
    m_help->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_version->setObjectName(QStringLiteral("HelpVersion"));
    m_version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Long help scrolls instead of running past the bottom of the window.
    auto *scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("HelpScroller"));
    scroller->setWidget(m_help);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->viewport()->setAutoFillBackground(false);
    m_help->setAutoFillBackground(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroller, 1);
    layout->addWidget(m_version);
}

void HelpView::onhelpChanged(QString helpText)
{
    m_help->setText(QStringLiteral("<h3><img src=\"%1\"/> ").arg(QStringLiteral(":/images/info.svg"))
                    + tr("Information") + QStringLiteral("</h3><br>") + helpText);
}
