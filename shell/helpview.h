#pragma once

#include <QFrame>

class QLabel;

// The right column: help text of the current page and the version.
class HelpView : public QFrame
{
    Q_OBJECT

public:
    explicit HelpView(QWidget *parent = nullptr);

    QLabel *helpLabel() const { return m_help; }
    QLabel *versionLabel() const { return m_version; }

public slots:
    void onhelpChanged(QString helpText);

private:
    QLabel *m_help = nullptr;
    QLabel *m_version = nullptr;
};
