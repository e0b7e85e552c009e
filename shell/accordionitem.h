#pragma once

#include <QFrame>

class ControlFrame;
class QAbstractAnimation;
class QToolButton;

// A header button plus one ControlFrame that opens and closes.
class AccordionItem : public QFrame
{
    Q_OBJECT

public:
    explicit AccordionItem(ControlFrame *content, QWidget *parent = nullptr);

    QString helpText() const;
    ControlFrame *content() const { return m_content; }
    QToolButton *header() const { return m_header; }
    bool isCollapsed() const { return m_collapsed; }
    int collapsedHeight() const { return m_collapsedHeight; }
    int expandedHeight() const { return m_expandedHeight; }

    // 200 ms animations of "maximumHeight"; the caller runs and deletes them.
    QAbstractAnimation *expandAnimation();
    QAbstractAnimation *collapseAnimation();

    virtual void retranslateUi();

signals:
    void selected(AccordionItem *item);

public slots:
    void onClick();
    void hideContents();
    void showContents();
    void unsetMaximumHeight();

protected:
    void changeEvent(QEvent *event) override;

private:
    ControlFrame *m_content = nullptr; // child of the item
    QToolButton *m_header = nullptr;
    QFrame *m_line = nullptr;
    int m_collapsedHeight = 0;
    int m_expandedHeight = 0;
    bool m_collapsed = true;
};
