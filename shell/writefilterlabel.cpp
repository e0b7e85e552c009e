#include "writefilterlabel.h"

#include <QEvent>
#include <QProcess>
#include <QStandardPaths>

WriteFilterLabel::WriteFilterLabel(QWidget *parent)
    : QLabel(parent)
{
    retranslateUi();
    setObjectName(QStringLiteral("Warning"));
    setWordWrap(true);
    setVisible(isWriteFilterActive());
}

bool WriteFilterLabel::isWriteFilterActive()
{
    // Looked up on the PATH so that a file of that name in the current
    // directory is never run.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("wf_control.exe"));
    if (tool.isEmpty())
        return false;
    QProcess process;
    process.start(tool, {QStringLiteral("activetype")});
    // A tool that cannot be started fails at once and gives empty output.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(1000);
    }
    const QString output = QString::fromLocal8Bit(process.readAllStandardError());
    return output.contains(QStringLiteral("EWF")) || output.contains(QStringLiteral("FBWF"));
}

void WriteFilterLabel::retranslateUi()
{
    setText(tr("A Write Filter is enabled on this device. You will not be able to apply a new configuration unless you disable it."));
}

void WriteFilterLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QLabel::changeEvent(event);
}
