/*
 * Declares the default-connection frame, built from an editing session, with its editor reachable
 * through editor() for callers that need it directly.
 */
#pragma once

#include "shared/contextinfoframe.h"

class DefaultConnectionEditor;
class EditingSession;

// The default-connection page's frame: the editor and its help.
class DefaultConnectionFrame : public ContextInfoFrame
{
    Q_OBJECT

public:
    explicit DefaultConnectionFrame(EditingSession *session, QWidget *parent = nullptr);

    QString title() const override;
    QString helpText() const override;
    QIcon icon() const override;
    void retranslateUi() override;

    DefaultConnectionEditor *editor() const { return m_editor; }

private:
    // Created with the frame as its parent, so it is owned through Qt parenting.
    DefaultConnectionEditor *m_editor = nullptr;
};
