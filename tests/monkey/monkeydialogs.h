#pragma once

#include <dialogs.h>

#include <QMap>
#include <QRandomGenerator>
#include <QStringList>

// The dialog seam answered at random, as a user who clicks anything would:
// files from a folder of the run's own (profiles, broken files, missing ones,
// places that cannot be written, cancelled dialogs), any button a question
// offers or none (closed), any text. Counts what it was asked.
class MonkeyDialogs final : public Dialogs
{
public:
    // random is not owned and outlives the seam.
    MonkeyDialogs(QRandomGenerator *random, const QStringList &openable, const QStringList &savable)
        : m_random(random), m_openable(openable), m_savable(savable)
    {
    }

    QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override;
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    QString textInput(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                      const QString &text, bool *ok) override;
    void showModal(QDialog *dialog) override;

    // How many questions of each kind were answered.
    const QMap<QString, int> &asked() const { return m_asked; }

private:
    QString pick(const QStringList &choices);

    QRandomGenerator *m_random = nullptr; // not owned
    QStringList m_openable;
    QStringList m_savable;
    QMap<QString, int> m_asked;
};
