#pragma once

#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QString>

#include <memory>

class QDialog;
class QWidget;

// The dialog seam: every modal question of the program goes through the
// installed implementation, so that tests can answer it without a window.
class Dialogs
{
public:
    // Texts for standard buttons that say what they do ("Save anyway").
    using ButtonTexts = QMap<QMessageBox::StandardButton, QString>;

    virtual ~Dialogs() = default;
    static Dialogs *instance();            // the installed implementation; by default one that calls Qt's static dialogs
    static void install(Dialogs *dialogs); // not owned; nullptr restores the Qt one
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) = 0;
    // A message box with only a title bar and system menu; returns the button pressed (NoButton/Escape when closed).
    virtual QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) = 0;
    // message() with some buttons named by texts; the answer is still the
    // standard button pressed. By default the buttons keep their names.
    virtual QMessageBox::StandardButton labelledMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                        const QString &text, QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton, const ButtonTexts &texts);
    virtual QString textInput(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                              const QString &text, bool *ok) = 0;
    virtual void showModal(QDialog *dialog) = 0; // runs a prepared dialog (the about box); the test version just records it

    // The message box the program shows for labelledMessage(), not yet run:
    // only a title bar and the system menu (no help or maximise buttons),
    // the default button set, buttons named by texts.
    static std::unique_ptr<QMessageBox> messageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                   const QString &text, QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton, const ButtonTexts &texts);
};
