#pragma once

#include <QFrame>

class QLabel;
class QTextBrowser;

// The right column: help text of the current page and the version.
class HelpView : public QFrame
{
    Q_OBJECT

public:
    explicit HelpView(QWidget *parent = nullptr);

    // The help as last set, rich text.
    QString helpText() const { return m_helpText; }
    QTextBrowser *helpBrowser() const { return m_help; }
    QLabel *versionLabel() const { return m_version; }
    QLabel *statusLabel() const { return m_status; }

public slots:
    void onhelpChanged(QString helpText);
    // What the tool last did, under the help (a save, say); plain text,
    // wrapped, long words broken anywhere. Empty hides the line.
    void showStatus(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QString m_helpText;
    QTextBrowser *m_help = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_version = nullptr;
};
