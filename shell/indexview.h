#pragma once

#include "multilingualframe.h"

#include <QMap>

class QPushButton;
class QVBoxLayout;
class WizardPage;

// The left column: one button per page, each with a tick that shows, through
// the style sheet, that the page has been visited or modified. A screen
// reader hears the same: the entry's name is the page's, its description
// (and the tick's name) says whether the page was visited or changed.
class IndexView : public MultilingualFrame
{
    Q_OBJECT

public:
    enum Look { NormalLook, TitleLook };

    explicit IndexView(QWidget *parent = nullptr);

    void addPage(WizardPage *page, Look look);
    QPushButton *pageButton(WizardPage *page) const;
    QPushButton *tick(WizardPage *page) const;
    // Marks page as holding unsaved changes, or no longer.
    void setPageModified(WizardPage *page, bool modified);

    void retranslateUi() override;

signals:
    void sectionChange(QWidget *widget);

public slots:
    void setPage(WizardPage *page);
    void onClick();
    void pageModified();

private:
    // Names the entry of button and its tick after the page and its state.
    void describe(QPushButton *button);

    QVBoxLayout *m_layout = nullptr;
    QMap<QPushButton *, WizardPage *> m_pageButtons; // buttons are children of the index; pages not owned
    QMap<QPushButton *, QPushButton *> m_ticks;
};
