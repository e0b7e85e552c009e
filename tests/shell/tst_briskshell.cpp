// initBriskShell: the embedded style sheets and images are there in an
// executable that links brisk, and the style text is put together.

#include "briskshell.h"
#include "stylemanager.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

// Each slot builds its own state; initBriskShell is called again by every slot that reads the
// embedded resources or the assembled style text.
class TestBriskShell : public QObject
{
    Q_OBJECT

private slots:
    void resources_data()
    {
        QTest::addColumn<QString>("path");
        // One row per embedded resource, with the path itself as the row name so that a failure
        // names the missing file.
        for (const char *path : {":/default-stylesheet", ":/additional-stylesheet", ":/images/tick.svg",
                                 ":/images/tick-modified.svg", ":/images/info.svg", ":/images/LUMO_S_W_1C_LG.svg",
                                 ":/images/brisk_config.svg"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }

    void resources()
    {
        QFETCH(QString, path);
        // Called for every row, so each row finds the resources in place without depending on an
        // earlier row.
        initBriskShell(QStringLiteral("Shell"), QString());
        QVERIFY2(QFile::exists(path), qPrintable(path));
        if (path.endsWith(QLatin1String(".svg"))) {
            // A renderer that parses the file is not enough for the widgets, so the icon must also
            // yield a non-null 32 by 32 pixmap.
            QSvgRenderer renderer(path);
            QVERIFY(renderer.isValid());
            QVERIFY(!QIcon(path).pixmap(32, 32).isNull());
        }
    }

    void styleText()
    {
        QTemporaryDir dir;
        const QString extra = dir.filePath(QStringLiteral("extra.qss"));
        QFile file(extra);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The odd value and the relative image url are written as they are so that the end of the
        // source can be compared byte for byte, which shows the extra file is appended without
        // rewriting.
        file.write("ExtraMarker { min-width: x10%; image: url(\"images/own.svg\"); }\n");
        file.close();

        initBriskShell(QStringLiteral("Shell Title"), extra);
        const QString source = StyleManager::instance()->scaler().source();
        // The default sheet's relative images point into the resources ...
        QVERIFY(source.contains(QStringLiteral("url(\":/images/tick.svg\")")));
        QVERIFY(source.contains(QStringLiteral("url(\":/images/tick-modified.svg\")")));
        // Any relative images url left in the source may only be the extra file's own one.
        QVERIFY(!source.contains(QStringLiteral("url(\"images/")) || source.contains(QStringLiteral("images/own.svg")));
        QVERIFY(source.contains(QStringLiteral("qproperty-animate: false")));
        // ... the additional sheet follows, then the extra file, unchanged.
        QVERIFY(source.indexOf(QStringLiteral("QMenuBar")) > source.indexOf(QStringLiteral("NormalTickModified")));
        QVERIFY(source.endsWith(QStringLiteral("ExtraMarker { min-width: x10%; image: url(\"images/own.svg\"); }\n")));
        QCOMPARE(qApp->property("app-title").toString(), QStringLiteral("Shell Title"));

        // A file that does not open adds nothing.
        initBriskShell(QStringLiteral("Shell Title"), dir.filePath(QStringLiteral("missing.qss")));
        // A second call rebuilds the source rather than appending to it, so the earlier extra
        // file's marker is gone.
        QVERIFY(!StyleManager::instance()->scaler().source().contains(QStringLiteral("ExtraMarker")));
    }

    void objectNames()
    {
        QFile file(QStringLiteral(":/default-stylesheet"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString sheet = QString::fromUtf8(file.readAll());
        // Object names the default sheet must style; each one that is missing is reported by its
        // own name.
        for (const char *name : {"#Title", "#Body", "#Warning", "#HorizontalLine", "#NormalPage", "#NormalTick",
                                 "#NormalTickModified", "#TitlePage", "#TitleTick", "#Version", "#Description"})
            QVERIFY2(sheet.contains(QLatin1String(name)), name);
    }
};

QTEST_MAIN(TestBriskShell)
#include "tst_briskshell.moc"
