/*
 * Provides the Qt-backed Dialogs, kept as a function-local static, and the one pointer that
 * instance() prefers to it when something is installed. labelledMessage() builds a box with
 * messageBox(), runs it modally and maps the clicked button back to its standard value, and
 * message() goes the same way with no button texts. The base labelledMessage() drops the texts and
 * calls message(), so a replacement only has to implement message().
 */
#include "dialogs.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>

namespace {

// Only a title bar and the system menu: no help or maximise buttons.
constexpr Qt::WindowFlags questionFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;

// The implementation the program runs with: Qt's own modal dialogs.
class QtDialogs final : public Dialogs
{
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override
    {
        // Returns an empty string when the user cancels.
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }

    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter);
    }

    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) override
    {
        // Passing no texts gives both calls one box and one way of reading the answer.
        return labelledMessage(parent, icon, title, text, buttons, defaultButton, {});
    }

    QMessageBox::StandardButton labelledMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                const QString &text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton, const ButtonTexts &texts) override
    {
        const std::unique_ptr<QMessageBox> box = messageBox(parent, icon, title, text, buttons, defaultButton, texts);
        box->exec();
        // clickedButton() is null when the box closes without a button being pressed, which is
        // answered as NoButton.
        QAbstractButton *clicked = box->clickedButton();
        // standardButton() maps back a renamed button, so "Save anyway" still answers Save.
        return clicked ? box->standardButton(clicked) : QMessageBox::NoButton;
    }

    QString textInput(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                      const QString &text, bool *ok) override
    {
        // The same flags as the message boxes, so no help button appears.
        return QInputDialog::getText(parent, title, label, mode, text, ok, questionFlags);
    }

    void showModal(QDialog *dialog) override
    {
        // A null dialog is ignored.
        if (dialog)
            dialog->exec();
    }
};

QtDialogs &qtDialogs()
{
    // Built on first use and kept until the program ends.
    static QtDialogs dialogs;
    return dialogs;
}

// The caller keeps an installed object alive for as long as it stays installed.
Dialogs *installed = nullptr; // not owned

} // namespace

QMessageBox::StandardButton Dialogs::labelledMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                     const QString &text, QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton, const ButtonTexts &)
{
    // The texts are ignored, so the buttons keep their standard names.
    return message(parent, icon, title, text, buttons, defaultButton);
}

Dialogs *Dialogs::instance()
{
    return installed ? installed : &qtDialogs();
}

void Dialogs::install(Dialogs *dialogs)
{
    // Passing nullptr makes instance() fall back to the Qt dialogs.
    installed = dialogs;
}

std::unique_ptr<QMessageBox> Dialogs::messageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                 const QString &text, QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton, const ButtonTexts &texts)
{
    auto box = std::make_unique<QMessageBox>(icon, title, text, buttons, parent, questionFlags);
    // NoButton leaves the choice of default to QMessageBox.
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    for (auto named = texts.cbegin(); named != texts.cend(); ++named) {
        // button() is null for a standard button not among buttons, so a text for it is ignored.
        if (QAbstractButton *button = box->button(named.key()))
            button->setText(named.value());
    }
    // The box is returned without being run; the caller decides when to exec it.
    return box;
}
