// The arrows of the navigation buttons: the style sheet's own icons when it
// gives some, else the style's standard arrows, looked up when first shown.

#include "briskshell.h"
#include "navigationbar.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

QImage picture(const QIcon &icon)
{
    // QIcon does not compare by content, so icons are compared as images at one fixed size.
    return icon.pixmap(16, 16).toImage();
}

} // namespace

class TestNavigationBar : public QObject
{
    Q_OBJECT

private slots:
    // The resource paths used by the first row are only valid after this call.
    void initTestCase()
    {
        // Registers the shell's images.
        initBriskShell(QStringLiteral("Navigation"), QString());
    }

    void arrows_data()
    {
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<QString>("previousIcon"); // empty: the style's standard arrow
        QTest::addColumn<QString>("nextIcon");
        QTest::newRow("sheet with arrows")
            << "NavigationBar QPushButton#Previous { qproperty-icon: url(\":/images/arrow-left.svg\"); }"
               "NavigationBar QPushButton#Next { qproperty-icon: url(\":/images/arrow-right.svg\"); }"
            << ":/images/arrow-left.svg" << ":/images/arrow-right.svg";
        QTest::newRow("sheet without arrows") << "QPushButton { color: #102030; }" << "" << "";
        QTest::newRow("no sheet") << "" << "" << "";
    }

    void arrows()
    {
        QFETCH(QString, styleSheet);
        QFETCH(QString, previousIcon);
        QFETCH(QString, nextIcon);
        // The application sheet is set before the bar is built, and each row replaces the previous
        // row's sheet.
        qApp->setStyleSheet(styleSheet);
        NavigationBar bar;
        // Shown, because the arrows are looked up only when the bar is first shown.
        bar.show();
        QStyle *style = bar.style();
        const QIcon previous = previousIcon.isEmpty() ? style->standardIcon(QStyle::SP_ArrowLeft) : QIcon(previousIcon);
        const QIcon next = nextIcon.isEmpty() ? style->standardIcon(QStyle::SP_ArrowRight) : QIcon(nextIcon);
        // Guards against two null pixmaps comparing equal and passing the row.
        QVERIFY(!picture(previous).isNull());
        QCOMPARE(picture(bar.previousButton()->icon()), picture(previous));
        QCOMPARE(picture(bar.nextButton()->icon()), picture(next));
    }
};

QTEST_MAIN(TestNavigationBar)
#include "tst_navigationbar.moc"
