#pragma once

#include <QFrame>

// Base of the shell's frames whose texts follow the language.
class MultilingualFrame : public QFrame
{
    Q_OBJECT

public:
    explicit MultilingualFrame(QWidget *parent = nullptr);

    // Sets all texts again; called on every language change.
    virtual void retranslateUi() = 0;

protected:
    void changeEvent(QEvent *event) override;
};
