#include "navigationbar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

NavigationBar::NavigationBar(QWidget *parent)
    : MultilingualFrame(parent)
    , m_previous(new QPushButton(this))
    , m_next(new QPushButton(this))
{
    m_previous->setObjectName(QStringLiteral("Previous"));
    m_next->setObjectName(QStringLiteral("Next"));
    // Puts Next's arrow right of its text.
    m_next->setLayoutDirection(Qt::RightToLeft);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_previous);
    layout->addStretch();
    layout->addWidget(m_next);

    connect(m_next, &QPushButton::clicked, this, &NavigationBar::next);
    connect(m_previous, &QPushButton::clicked, this, &NavigationBar::previous);
    retranslateUi();
}

void NavigationBar::showEvent(QShowEvent *event)
{
    // The style's standard arrows, unless the style sheet gave the buttons
    // icons of its own (the built-in one does). They are only looked up
    // here: the standard icons are PNG images, and the first PNG read makes
    // the toolkit load every image-format plugin, a fifth of the editor's
    // start-up, for icons the built-in sheet replaces at once.
    if (m_previous->icon().isNull())
        m_previous->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    if (m_next->icon().isNull())
        m_next->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    MultilingualFrame::showEvent(event);
}

void NavigationBar::atLast(bool isLast)
{
    m_isLast = isLast;
    m_next->setText(isLast ? tr("Finish") : tr("Next"));
}

void NavigationBar::atFirst(bool isFirst)
{
    m_previous->setVisible(!isFirst);
}

void NavigationBar::enable(bool enable)
{
    m_previous->setEnabled(enable);
    m_next->setEnabled(enable);
}

void NavigationBar::retranslateUi()
{
    m_previous->setText(tr("Previous"));
    // Keeps "Finish" on the last page in the new language too.
    m_next->setText(m_isLast ? tr("Finish") : tr("Next"));
}
