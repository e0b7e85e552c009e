#pragma once

#include "shared/vireopage.h"

class QAction;
class RegistryEditorFrame;

// The wizard's "Registry" page: the registry editor in one accordion item.
// Its find action (Ctrl+F) works from every page of the window: it shows
// this page with the cursor in the search field.
class RegistryEditorPage : public VireoPage
{
    Q_OBJECT

public:
    explicit RegistryEditorPage(EditingSession *session, QWidget *parent = nullptr);

    QString title() const override;
    QString description() const override;
    QString helpText() const override;
    void retranslateUi() override;

    QAction *findAction() const { return m_findAction; }

public slots:
    void findSetting();

protected:
    ControlFrame *createFrame() override;
    bool event(QEvent *event) override;

private:
    void showThisPage();
    // The window's shortcuts reach the action only through a widget on
    // screen: it is added to the window the page is in, too.
    void offerFindToWindow();

    QAction *m_findAction = nullptr;        // owned through the object tree
    RegistryEditorFrame *m_frame = nullptr; // owned through the accordion
    QWidget *m_findHost = nullptr;          // the window the action is added to; not owned
};
