#pragma once

#include <wizardpage.h>

class Accordion;
class ControlFrame;

namespace Tamarin {
class Registry;
}

// Common base of the profile wizard's pages. A content page holds one frame
// in its accordion and passes the frame's help to the sidebar while it is the
// shown page.
class VireoPage : public WizardPage
{
    Q_OBJECT

public:
    explicit VireoPage(QWidget *parent = nullptr);

    QString helpText() const override;
    void activate() override;

    Accordion *accordion() const { return m_accordion; }

signals:
    void helpChanged(QString helpText);

public slots:
    void onHelpChanged();

protected:
    // Puts the page's one frame in its accordion, opened, and follows the
    // frame's own helpChanged() signal.
    void addFrame(ControlFrame *frame);

private:
    Accordion *m_accordion = nullptr; // owned through the widget tree
};
