#pragma once

#include <dialogs.h>

#include <QStringList>

// For tests of the whole program only (RIREZAV_TEST_ANSWERS, see main.cpp):
// answers the program's questions in order from a list, as a user would,
// and prints each question with the window's title and unsaved mark on the
// standard error, so that a test running the program can read what was
// asked and in what state. A message is answered by a button's text
// ("Restore") or standard name ("Discard"); a file dialog by a file name.
// A question beyond the list is answered as a closed dialog.
class AnsweringDialogs final : public Dialogs
{
public:
    explicit AnsweringDialogs(const QStringList &answers) : m_answers(answers) {}

    QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override;
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    QMessageBox::StandardButton labelledMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                const QString &text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton, const ButtonTexts &texts) override;
    QString textInput(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                      const QString &text, bool *ok) override;
    void showModal(QDialog *dialog) override;

private:
    // Prints the question and hands out the next answer (null when none is
    // left).
    QString next(QWidget *parent, const QString &question);

    QStringList m_answers;
};
