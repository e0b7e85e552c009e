/*
 * Declares the bar's Previous and Next: their clicks come out as next() and previous(), atFirst
 * hides Previous, atLast turns Next into Finish.
 */
#pragma once

#include "multilingualframe.h"

class QPushButton;

// Previous and Next buttons under the pages.
class NavigationBar : public MultilingualFrame
{
    Q_OBJECT

public:
    explicit NavigationBar(QWidget *parent = nullptr);

    QPushButton *previousButton() const { return m_previous; }
    QPushButton *nextButton() const { return m_next; }

    void retranslateUi() override;

signals:
    void next();
    void previous();

public slots:
    void atLast(bool isLast);
    void atFirst(bool isFirst);
    void enable(bool enable);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    // Read by retranslateUi to keep Finish.
    bool m_isLast = false;
};
