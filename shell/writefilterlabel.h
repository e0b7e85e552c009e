#pragma once

#include <QLabel>

// The warning line under the pages that tells the user, on the first page,
// that the device's write filter is on.
class WriteFilterLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WriteFilterLabel(QWidget *parent = nullptr);

    // Runs "wf_control.exe activetype" (found on the PATH only, never in the
    // working directory) for at most 30000 ms; true when its standard error
    // names "EWF" or "FBWF". A missing tool means no write filter.
    static bool isWriteFilterActive();

    virtual void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;
};
