#pragma once

#include <dialogs.h>

#include <QStringList>

#include <functional>

// The dialog seam while the guide's pictures are taken: file dialogs, the
// text input and message boxes answer from prepared lists (a message box
// without one takes its default button, else OK). A message box is built as
// the editor builds it and handed to onMessage, and each prepared dialog to
// onModal, so that either can be photographed. A question without a
// prepared answer is recorded, and the tour fails on it.
class TourDialogs final : public Dialogs
{
public:
    void answerFile(const QString &fileName) { m_files.append(fileName); }
    void answerText(const QString &text) { m_texts.append(text); }
    void answerButton(QMessageBox::StandardButton button) { m_buttons.append(button); }

    std::function<void(QDialog *)> onModal;
    std::function<void(QMessageBox *)> onMessage;
    // The message boxes shown, title and text, in order.
    QStringList messages;
    // Questions that found no prepared answer.
    QStringList unanswered;

    QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override;
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) override;
    QMessageBox::StandardButton labelledMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                const QString &text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton, const ButtonTexts &texts) override;
    QString textInput(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                      const QString &text, bool *ok) override;
    void showModal(QDialog *dialog) override;

private:
    QString takeFile(const QString &caption);

    QStringList m_files;
    QStringList m_texts;
    QList<QMessageBox::StandardButton> m_buttons;
};
