#include "dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>

namespace {

// The implementation the program runs with: Qt's own modal dialogs.
class QtDialogs final : public Dialogs
{
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }

    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter);
    }

    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) override
    {
        // Only a title bar and the system menu: no help or maximise buttons.
        QMessageBox box(icon, title, text, buttons, parent,
                        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
        if (defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(defaultButton);
        box.exec();
        QAbstractButton *clicked = box.clickedButton();
        return clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
    }

    QString textInput(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                      const QString &text, bool *ok) override
    {
        return QInputDialog::getText(parent, title, label, mode, text, ok,
                                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    }

    void showModal(QDialog *dialog) override
    {
        if (dialog)
            dialog->exec();
    }
};

QtDialogs &qtDialogs()
{
    static QtDialogs dialogs;
    return dialogs;
}

Dialogs *installed = nullptr; // not owned

} // namespace

Dialogs *Dialogs::instance()
{
    return installed ? installed : &qtDialogs();
}

void Dialogs::install(Dialogs *dialogs)
{
    installed = dialogs;
}
