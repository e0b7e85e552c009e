#pragma once

#include <QWidget>

// Abstract base of a page of the wizard. A page that wants to
// change the help text while it is shown declares its own signal
// helpChanged(QString helpText); the content view relays it.
class WizardPage : public QWidget
{
    Q_OBJECT

public:
    explicit WizardPage(QWidget *parent = nullptr);

    // The page's name as shown in the index.
    virtual QString title() const = 0;
    // A longer text; title pages show it as their body.
    virtual QString description() const = 0;
    // Rich text for the help sidebar.
    virtual QString helpText() const = 0;
    // Called each time the page becomes current, before helpText() is read.
    virtual void activate();
    // Open for the tools; the shell never asks it.
    virtual bool isComplete() const;
    // Sets all texts again; called on every language change.
    virtual void retranslateUi() = 0;

signals:
    void modified();
    // The page asks to become the current page, as if its index button were
    // clicked: to show something the user asked to go to.
    void showRequested();

protected:
    void changeEvent(QEvent *event) override;
};
