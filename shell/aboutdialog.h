#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box behind the title bar's About button.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    virtual void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_description = nullptr;
    QPushButton *m_close = nullptr;
};
