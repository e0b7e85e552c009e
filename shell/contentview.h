#pragma once

#include <QStackedWidget>

class WizardPage;

// The pages, one visible at a time.
class ContentView : public QStackedWidget
{
    Q_OBJECT

public:
    explicit ContentView(QWidget *parent = nullptr);

    void addPage(WizardPage *page);
    bool hasHeightForWidth() const override;

signals:
    void helpChanged(QString helpText);
    void atFirst(bool isFirst);
    void atLast(bool isLast);
    void currentPage(WizardPage *page);
    // Next on the last page: the tool is done.
    void finished();

public slots:
    void nextPage();
    void previousPage();
    // Makes page current; the index follows.
    void showPage(WizardPage *page);
    void pageChanged(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void emitPosition();
};
