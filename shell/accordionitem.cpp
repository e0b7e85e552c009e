/*
 * Lays out an item's header button, separator line and optional content frame. The constructor
 * measures two heights with adjustSize: the collapsed height with the header alone, and the
 * expanded height once the line and content are added. The item then starts closed. hideContents
 * and showContents switch at once. The two animation factories drive maximumHeight between the two
 * heights. When an animation finishes, its handler lifts the limit and applies the matching
 * switch.
 */
#include "accordionitem.h"

#include "controlframe.h"

#include <QEvent>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int AnimationDuration = 200;
constexpr int LargestHeight = 16777215; // QWIDGETSIZE_MAX
} // namespace

AccordionItem::AccordionItem(ControlFrame *content, QWidget *parent)
    : QFrame(parent)
    , m_content(content)
    , m_header(new QToolButton(this))
    , m_line(new QFrame(this))
{
    m_header->setCheckable(true);
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    if (m_content)
        m_header->setIcon(m_content->icon());
    m_line->setObjectName(QStringLiteral("HorizontalLine"));
    m_line->setFrameStyle(QFrame::HLine);
    connect(m_header, &QToolButton::clicked, this, &AccordionItem::onClick);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_header);
    adjustSize();
    // Measured while the layout holds only the header.
    m_collapsedHeight = height();

    layout->addWidget(m_line);
    if (m_content)
        layout->addWidget(m_content);
    adjustSize();
    m_expandedHeight = height();

    // Every item starts closed; the accordion opens one later.
    hideContents();
    retranslateUi();
}

QString AccordionItem::helpText() const
{
    return m_content ? m_content->helpText() : QString();
}

void AccordionItem::retranslateUi()
{
    // The tabs push the title away from the icon.
    m_header->setText(QStringLiteral("\t\t\t") + (m_content ? m_content->title() : QString()));
}

void AccordionItem::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}

void AccordionItem::onClick()
{
    // The checkable header toggles itself on each click. A closed item asks the accordion to open
    // it, while an open item turns the check back on so that it stays marked as open.
    if (m_collapsed)
        emit selected(this);
    else
        m_header->setChecked(true); // an open item ignores clicks on its header
}

void AccordionItem::hideContents()
{
    // Only the height changes; position and width stay as they are.
    setGeometry(x(), y(), width(), m_collapsedHeight);
    m_collapsed = true;
    m_header->setChecked(false);
    m_line->hide();
    if (m_content)
        m_content->hide();
    // Closed items keep the height of their header inside the accordion.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void AccordionItem::showContents()
{
    setGeometry(x(), y(), width(), m_expandedHeight);
    m_collapsed = false;
    m_header->setChecked(true);
    m_line->show();
    if (m_content)
        m_content->show();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void AccordionItem::unsetMaximumHeight()
{
    setMaximumHeight(LargestHeight);
}

QAbstractAnimation *AccordionItem::expandAnimation()
{
    if (m_content)
        m_content->show();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The height the item takes with its content laid out.
    const int target = qMax(height(), sizeHint().height());
    // Clamps the item to its header height so the content does not appear at full size before the
    // animation starts.
    setMaximumHeight(m_collapsedHeight);
    auto *animation = new QPropertyAnimation(this, "maximumHeight");
    animation->setDuration(AnimationDuration);
    animation->setStartValue(m_collapsedHeight);
    animation->setEndValue(target);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    // Removes the height limit at the end, so the open item can grow with the layout, and sets the
    // open state.
    connect(animation, &QPropertyAnimation::finished, this, [this] {
        unsetMaximumHeight();
        showContents();
    });
    return animation;
}

QAbstractAnimation *AccordionItem::collapseAnimation()
{
    auto *animation = new QPropertyAnimation(this, "maximumHeight");
    animation->setDuration(AnimationDuration);
    // Starts from the current height, which can differ from m_expandedHeight after the layout has
    // resized the item.
    animation->setStartValue(height());
    animation->setEndValue(m_collapsedHeight);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    // The line goes at once, while the content is hidden only when the animation finishes.
    m_line->hide();
    connect(animation, &QPropertyAnimation::finished, this, [this] {
        unsetMaximumHeight();
        hideContents();
    });
    return animation;
}
