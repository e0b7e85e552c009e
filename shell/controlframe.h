#pragma once

#include <QFrame>
#include <QIcon>

// Abstract base of a frame inside a page, shown by an AccordionItem
//. Concrete frames declare their own signal helpChanged().
class ControlFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ControlFrame(QWidget *parent = nullptr);

    virtual QString title() const = 0;
    virtual QString helpText() const = 0;
    virtual QIcon icon() const;
    // Sets all texts again; called on every language change.
    virtual void retranslateUi() = 0;

signals:
    void dirty();

protected:
    void changeEvent(QEvent *event) override;
};
