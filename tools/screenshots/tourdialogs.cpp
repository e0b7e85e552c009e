/*
 * Answers the editor's dialog calls from queues filled beforehand, so answers must be queued in
 * the order the questions will come. File and text requests with an empty queue add a line to
 * unanswered and return an empty string. Every message box is added to messages and, with no
 * queued button, falls back to one chosen from its arguments.
 */
#include "tourdialogs.h"

#include <QDialog>

QString TourDialogs::takeFile(const QString &caption)
{
    if (m_files.isEmpty()) {
        unanswered << QStringLiteral("file dialog \"%1\"").arg(caption);
        return QString();
    }
    return m_files.takeFirst();
}

QString TourDialogs::openFileName(QWidget *, const QString &caption, const QString &, const QString &)
{
    return takeFile(caption);
}

QString TourDialogs::saveFileName(QWidget *, const QString &caption, const QString &, const QString &)
{
    return takeFile(caption);
}

QMessageBox::StandardButton TourDialogs::message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                 const QString &text, QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    // Passes a default-constructed ButtonTexts, so plain messages follow the labelled path.
    return labelledMessage(parent, icon, title, text, buttons, defaultButton, {});
}

QMessageBox::StandardButton TourDialogs::labelledMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                         const QString &text, QMessageBox::StandardButtons buttons,
                                                         QMessageBox::StandardButton defaultButton,
                                                         const ButtonTexts &texts)
{
    messages << title + QStringLiteral(": ") + text;
    if (onMessage)
        onMessage(messageBox(parent, icon, title, text, buttons, defaultButton, texts).get());
    if (!m_buttons.isEmpty())
        return m_buttons.takeFirst();
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    // Example: buttons Yes|No, default NoButton and an empty queue give NoButton, since Ok is not
    // among them.
    return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
}

QString TourDialogs::textInput(QWidget *, const QString &title, const QString &, QLineEdit::EchoMode, const QString &,
                               bool *ok)
{
    const bool answered = !m_texts.isEmpty();
    if (!answered)
        unanswered << QStringLiteral("text input \"%1\"").arg(title);
    // ok is false exactly when no queued text was left.
    if (ok)
        *ok = answered;
    return answered ? m_texts.takeFirst() : QString();
}

void TourDialogs::showModal(QDialog *dialog)
{
    if (onModal)
        onModal(dialog);
    else
        unanswered << QStringLiteral("dialog \"%1\"").arg(dialog->windowTitle());
}
