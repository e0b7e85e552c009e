#pragma once

#include <QFrame>
#include <QList>

class AccordionItem;
class QVBoxLayout;

// A vertical stack of AccordionItems, one open at a time.
class Accordion : public QFrame
{
    Q_OBJECT
    // A style sheet switches the animation with "qproperty-animate".
    Q_PROPERTY(bool animate READ animate WRITE setAnimate)

public:
    explicit Accordion(QWidget *parent = nullptr);

    void addItem(AccordionItem *item);
    AccordionItem *currentItem() const { return m_currentItem; }
    QList<AccordionItem *> items() const { return m_items; }

    bool animate() const { return m_animate; }
    void setAnimate(bool animate) { m_animate = animate; }

signals:
    void helpChanged();

public slots:
    void selectionChanged(AccordionItem *item);

private:
    QVBoxLayout *m_layout = nullptr;
    QList<AccordionItem *> m_items;       // children of the accordion
    AccordionItem *m_currentItem = nullptr;
    bool m_animate = false;
};
