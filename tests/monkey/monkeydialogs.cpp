/*
 * Answers each dialog request from the shared seeded generator instead of showing a dialog, and
 * counts requests by kind in m_asked. File dialogs pick from the lists given at construction,
 * message boxes return the default, no button or an offered button, and text input is accepted two
 * times in three.
 */
#include "monkeydialogs.h"

#include <QDialog>

// Empty when choices is empty or on one roll in five, which the caller sees as a cancelled dialog.
QString MonkeyDialogs::pick(const QStringList &choices)
{
    // One time in five the dialog is cancelled.
    if (choices.isEmpty() || m_random->bounded(5) == 0)
        return QString();
    return choices.at(m_random->bounded(int(choices.size())));
}

QString MonkeyDialogs::openFileName(QWidget *, const QString &, const QString &, const QString &)
{
    ++m_asked[QStringLiteral("open file")];
    return pick(m_openable);
}

QString MonkeyDialogs::saveFileName(QWidget *, const QString &, const QString &, const QString &)
{
    ++m_asked[QStringLiteral("save file")];
    return pick(m_savable);
}

QMessageBox::StandardButton MonkeyDialogs::message(QWidget *, QMessageBox::Icon, const QString &, const QString &,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    ++m_asked[QStringLiteral("message")];
    QList<QMessageBox::StandardButton> offered;
    // Each of the 32 bits is tried as a single button flag; Yes|No yields those two buttons in
    // ascending bit order.
    for (int bit = 0; bit < 32; ++bit) {
        const auto button = QMessageBox::StandardButton(1u << bit);
        if (buttons.testFlag(button))
            offered.append(button);
    }
    // Return (the default), closed (Escape), or any button.
    switch (m_random->bounded(4)) {
    case 0:
        return defaultButton;
    case 1:
        return QMessageBox::NoButton;
    default:
        // Rolls 2 and 3 land here, so half the answers are an offered button.
        return offered.isEmpty() ? QMessageBox::NoButton : offered.at(m_random->bounded(int(offered.size())));
    }
}

QString MonkeyDialogs::textInput(QWidget *, const QString &, const QString &, QLineEdit::EchoMode, const QString &text,
                                 bool *ok)
{
    ++m_asked[QStringLiteral("text")];
    // An accepted answer is a random prefix, possibly empty, followed by the proposed text; a
    // refused one is empty with ok set false.
    const bool accepted = m_random->bounded(3) != 0;
    if (ok)
        *ok = accepted;
    static const QStringList texts{QString(), QStringLiteral("x"), QStringLiteral("new entry"),
                                   QStringLiteral("{a}/b"), QStringLiteral("é中"), QStringLiteral("  ")};
    return accepted ? texts.at(m_random->bounded(int(texts.size()))) + text : QString();
}

// Only counts the request; the dialog is never shown.
void MonkeyDialogs::showModal(QDialog *)
{
    ++m_asked[QStringLiteral("modal")];
}
