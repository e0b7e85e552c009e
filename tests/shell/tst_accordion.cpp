// The accordion opens one item at a time, with and without animation.

#include "briskshell.h"
#include "demopages.h"
#include "stylemanager.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QMainWindow>
#include <QPropertyAnimation>

#include <memory>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// Each slot builds its own Accordion and items; only the last slot changes state for the whole
// application.
class TestAccordion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The shell is set up once, before any accordion is created.
        initBriskShell(QStringLiteral("Accordion"), QString());
    }

    void startsClosed()
    {
        Accordion accordion;
        QVERIFY(!accordion.animate());
        auto *a = new AccordionItem(new DemoFrame(QStringLiteral("Alpha")));
        accordion.addItem(a);
        QCOMPARE(accordion.items(), QList<AccordionItem *>{a});
        QCOMPARE(accordion.currentItem(), nullptr);
        QVERIFY(a->isCollapsed());
        QVERIFY(!a->header()->isChecked());
        QVERIFY(a->content()->isHidden());
        // The header text is the frame's title after three tab characters.
        QCOMPARE(a->header()->text(), QStringLiteral("\t\t\tAlpha"));
        QCOMPARE(a->helpText(), QStringLiteral("Help of Alpha."));
        // The frame handed to the item ends up as the item's content widget.
        QCOMPARE(a->content()->parentWidget(), a);
        QVERIFY(a->collapsedHeight() < a->expandedHeight());
    }

    void oneOpenAtATime()
    {
        Accordion accordion;
        auto *a = new AccordionItem(new DemoFrame(QStringLiteral("Alpha")));
        auto *b = new AccordionItem(new DemoFrame(QStringLiteral("Beta")));
        auto *c = new AccordionItem(new DemoFrame(QStringLiteral("Gamma")));
        accordion.addItem(a);
        accordion.addItem(b);
        accordion.addItem(c);
        // The accordion is sized, shown and exposed first, so that mouse clicks reach visible
        // headers.
        accordion.resize(500, 400);
        accordion.show();
        QVERIFY(QTest::qWaitForWindowExposed(&accordion));
        // The spy is attached after the items are added, so only openings caused by clicks are
        // counted.
        QSignalSpy help(&accordion, &Accordion::helpChanged);

        QTest::mouseClick(a->header(), Qt::LeftButton);
        QCOMPARE(accordion.currentItem(), a);
        QVERIFY(!a->isCollapsed());
        QVERIFY(a->header()->isChecked());
        QVERIFY(a->content()->isVisible());
        QVERIFY(b->isCollapsed());
        QVERIFY(c->isCollapsed());
        // Opening an item emits helpChanged exactly once.
        QCOMPARE(help.size(), 1);

        // An open item ignores clicks on its header.
        QTest::mouseClick(a->header(), Qt::LeftButton);
        // The count stays at one, which shows the second click on the open item did nothing.
        QCOMPARE(help.size(), 1);
        QVERIFY(a->header()->isChecked());
        QVERIFY(!a->isCollapsed());

        // Opening c closes a, so at most one item is open after each click.
        QTest::mouseClick(c->header(), Qt::LeftButton);
        QCOMPARE(accordion.currentItem(), c);
        QVERIFY(a->isCollapsed());
        QVERIFY(!a->header()->isChecked());
        QVERIFY(a->content()->isHidden());
        QVERIFY(!c->isCollapsed());
        QVERIFY(c->content()->isVisible());
        QCOMPARE(help.size(), 2);
        QCOMPARE(accordion.currentItem()->helpText(), QStringLiteral("Help of Gamma."));
    }

    void animated()
    {
        Accordion accordion;
        // The flag is also readable as the property animate, which is what a style sheet can set.
        accordion.setAnimate(true);
        QVERIFY(accordion.property("animate").toBool());
        auto *a = new AccordionItem(new DemoFrame(QStringLiteral("Alpha")));
        auto *b = new AccordionItem(new DemoFrame(QStringLiteral("Beta")));
        accordion.addItem(a);
        accordion.addItem(b);
        accordion.resize(500, 400);
        accordion.show();
        QVERIFY(QTest::qWaitForWindowExposed(&accordion));
        QSignalSpy help(&accordion, &Accordion::helpChanged);

        a->header()->click();
        QCOMPARE(accordion.currentItem(), a);
        QCOMPARE(help.size(), 1);
        // While the animation runs the item is held to its growing maximum.
        QVERIFY(a->maximumHeight() < 16777215);
        // QTRY_VERIFY waits for the running animation to end.
        QTRY_VERIFY(!a->isCollapsed());
        QCOMPARE(a->maximumHeight(), 16777215);
        QVERIFY(a->content()->isVisible());

        b->header()->click();
        QCOMPARE(accordion.currentItem(), b);
        QTRY_VERIFY(a->isCollapsed() && !b->isCollapsed());
        // After the animations end, both the closed item and the open one have the height limit
        // removed.
        QCOMPARE(a->maximumHeight(), 16777215);
        QCOMPARE(b->maximumHeight(), 16777215);
        QVERIFY(a->content()->isHidden());
        QVERIFY(b->content()->isVisible());
        // The groups delete themselves.
        QTRY_COMPARE(accordion.findChildren<QAbstractAnimation *>().size(), 0);
    }

    void animationParameters()
    {
        auto *item = new AccordionItem(new DemoFrame(QStringLiteral("Alpha")));
        Accordion accordion;
        accordion.addItem(item);
        // The slot takes the returned animations and deletes them itself through unique_ptr when
        // it ends.
        std::unique_ptr<QAbstractAnimation> expand(item->expandAnimation());
        auto *animation = qobject_cast<QPropertyAnimation *>(expand.get());
        QVERIFY(animation);
        QCOMPARE(animation->propertyName(), QByteArray("maximumHeight"));
        QCOMPARE(animation->duration(), 200);
        QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutQuad);
        QCOMPARE(animation->startValue().toInt(), item->collapsedHeight());
        // Creating the expand animation already limits the item to its collapsed height.
        QCOMPARE(item->maximumHeight(), item->collapsedHeight());

        std::unique_ptr<QAbstractAnimation> collapse(item->collapseAnimation());
        animation = qobject_cast<QPropertyAnimation *>(collapse.get());
        QVERIFY(animation);
        QCOMPARE(animation->duration(), 200);
        QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutQuad);
        // The collapse animation ends at the collapsed height, the mirror of the expand
        // animation's start.
        QCOMPARE(animation->endValue().toInt(), item->collapsedHeight());

        // Lifting the limit puts back Qt's default maximum height.
        item->unsetMaximumHeight();
        QCOMPARE(item->maximumHeight(), 16777215);
    }

    // Last: it puts the built-in style sheet in force for the application.
    void builtInStyleSheetTurnsAnimationOff()
    {
        QMainWindow window;
        window.resize(900, 600);
        // Handing over the main window puts the built-in style sheet on the whole application.
        StyleManager::instance()->setMainWindow(&window);
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("qproperty-animate: false")));
        Accordion accordion;
        accordion.setAnimate(true);
        // Polishing applies the style sheet, and its qproperty-animate: false overrides the
        // earlier setAnimate(true).
        accordion.ensurePolished();
        QVERIFY(!accordion.animate());
    }
};

QTEST_MAIN(TestAccordion)
#include "tst_accordion.moc"
