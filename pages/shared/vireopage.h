#pragma once

#include <wizardpage.h>

class Accordion;
class ControlFrame;
class EditingSession;

namespace Tamarin {
class Registry;
}

// Common base of the profile wizard's pages. Each page works on the editing
// session it is given. A content page holds one frame in its accordion and
// passes the frame's help to the sidebar while it is the session's selected
// page.
//
// A content page builds its frame when it is first shown (or first asked
// for), not when it is constructed: building and styling every page up front
// was most of the editor's start-up, and a frame reads the registry as it is
// when it is built.
class VireoPage : public WizardPage
{
    Q_OBJECT

public:
    explicit VireoPage(EditingSession *session, QWidget *parent = nullptr);

    QString helpText() const override;
    void activate() override;

    // Builds the page's frame unless it is built already.
    void ensureFrame();
    // Empty (and hidden) until the frame is built.
    Accordion *accordion() const { return m_accordion; }

signals:
    void helpChanged(QString helpText);

public slots:
    void onHelpChanged();

protected:
    EditingSession *session() const { return m_session; }
    Tamarin::Registry *registry() const;
    // The page's one frame, asked for once by ensureFrame(); pages without a
    // frame (title, finish) keep this one.
    virtual ControlFrame *createFrame();
    void showEvent(QShowEvent *event) override;

private:
    // Puts the frame in the page's accordion, opened, and follows the frame's
    // own helpChanged() signal.
    void addFrame(ControlFrame *frame);

    EditingSession *m_session = nullptr; // not owned: the application owns the session
    Accordion *m_accordion = nullptr;        // owned through the widget tree
    bool m_frameAsked = false;
};
