/*
 * Builds the page index as a column of rows, each a tick beside a page button, kept in two maps
 * keyed by the page button. A click on a button, by the user or through setPage, checks it, emits
 * sectionChange with its page and checks its tick, which then stays checked as the visited mark. A
 * page's modified signal, or setPageModified, renames the tick so another style sheet rule applies
 * to it. describe turns the tick's name and checked state into accessible text. Lookups find a
 * page only after addPage has been called for it.
 */
#include "indexview.h"

#include "wizardpage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

IndexView::IndexView(QWidget *parent)
    : MultilingualFrame(parent)
    , m_layout(new QVBoxLayout(this))
{
    // Drops the side margins so the rows run the frame's full width, keeping the style's top and
    // bottom margins.
    m_layout->setContentsMargins(0, m_layout->contentsMargins().top(), 0, m_layout->contentsMargins().bottom());
    // Rows are inserted before this stretch, which keeps them packed at the top.
    m_layout->addStretch();
    retranslateUi();
}

void IndexView::addPage(WizardPage *page, Look look)
{
    connect(page, &WizardPage::modified, this, &IndexView::pageModified);

    auto *button = new QPushButton(page->title(), this);
    button->setCheckable(true);
    // Auto-exclusive among the index's page buttons, so one page is checked at a time.
    button->setAutoExclusive(true);
    button->setFlat(true);

    auto *tick = new QPushButton(this);
    tick->setCheckable(true);
    // Not exclusive, so every visited page keeps its check; disabled, so only the code sets it.
    tick->setAutoExclusive(false);
    tick->setFlat(true);
    tick->setEnabled(false);

    if (look == TitleLook) {
        button->setObjectName(QStringLiteral("TitlePage"));
        tick->setObjectName(QStringLiteral("TitleTick"));
    } else {
        button->setObjectName(QStringLiteral("NormalPage"));
        tick->setObjectName(QStringLiteral("NormalTick"));
    }

    const bool first = m_pageButtons.isEmpty();
    m_pageButtons.insert(button, page);
    m_ticks.insert(button, tick);
    // onClick() works from the sending button.
    connect(button, &QPushButton::clicked, this, &IndexView::onClick);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(tick);
    row->addWidget(button, 1);
    // count() - 1 is the stretch's index: with two rows present the count is 3, so the new row
    // goes to index 2, just above the stretch.
    m_layout->insertLayout(m_layout->count() - 1, row);

    // The first page added becomes current: click() runs onClick, which emits sectionChange for
    // it.
    if (first) {
        button->click();
        tick->setChecked(true);
    }
    describe(button);
}

QPushButton *IndexView::pageButton(WizardPage *page) const
{
    // Searches the map's values; nullptr for a page never added.
    return m_pageButtons.key(page, nullptr);
}

QPushButton *IndexView::tick(WizardPage *page) const
{
    return m_ticks.value(pageButton(page), nullptr);
}

void IndexView::onClick()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    // sender() is null on a direct call; that and a button outside the index are ignored.
    if (!button || !m_pageButtons.contains(button))
        return;
    button->setChecked(true);
    emit sectionChange(m_pageButtons.value(button));
    if (QPushButton *tick = m_ticks.value(button))
        tick->setChecked(true);
    describe(button);
}

void IndexView::setPage(WizardPage *page)
{
    if (QPushButton *button = pageButton(page))
        button->click();
}

void IndexView::pageModified()
{
    if (auto *page = qobject_cast<WizardPage *>(sender()))
        setPageModified(page, true);
}

void IndexView::setPageModified(WizardPage *page, bool modified)
{
    QPushButton *tick = this->tick(page);
    if (!tick)
        return;
    const QPushButton *button = pageButton(page);
    // A modified tick looks the same for either kind of page; clearing the mark returns to the
    // look chosen from the button's name set in addPage.
    const QString name = modified ? QStringLiteral("NormalTickModified")
        : button->objectName() == QLatin1String("TitlePage") ? QStringLiteral("TitleTick")
                                                              : QStringLiteral("NormalTick");
    if (tick->objectName() != name) {
        tick->setObjectName(name);
        // The renamed tick alone takes its rule again; the rest of the window
        // stays as it is.
        tick->style()->unpolish(tick);
        tick->style()->polish(tick);
        tick->update();
    }
    describe(pageButton(page));
}

void IndexView::describe(QPushButton *button)
{
    const WizardPage *page = m_pageButtons.value(button);
    QPushButton *tick = m_ticks.value(button);
    if (!page || !tick)
        return;
    // Changed wins over visited, visited over not visited.
    QString state = tr("not visited yet");
    if (tick->objectName() == QLatin1String("NormalTickModified"))
        state = tr("changed");
    else if (tick->isChecked())
        state = tr("visited");
    button->setAccessibleName(page->title());
    button->setAccessibleDescription(state);
    tick->setAccessibleName(tr("%1: %2", "a page's name, then whether it was visited or changed").arg(page->title(), state));
}

void IndexView::retranslateUi()
{
    for (auto it = m_pageButtons.cbegin(); it != m_pageButtons.cend(); ++it) {
        it.key()->setText(it.value()->title());
        describe(it.key());
    }
}
