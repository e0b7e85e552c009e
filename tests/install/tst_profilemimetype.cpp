// The profile file type, installed beside the system's file types: a profile
// is recognised by its content ("<Profile" near the start), other XML is not.
// Without an extension the content decides; a name ending in ".xml" matches
// application/xml alone, and by the shared-mime-info rules a single match of
// the name decides, so the desktop entry offers the editor for XML too.

#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTest>

class TestProfileMimeType : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Prepared by the install_layout test when shared-mime-info is there.
        if (QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("mime/mime.cache")).isEmpty())
            QSKIP("no merged file types: shared-mime-info is not installed");
        QVERIFY(QMimeDatabase().mimeTypeForName(QStringLiteral("application/x-rirezav-profile+xml")).isValid());
    }

    void byContent_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("type");

        QFile site(QStringLiteral(TEST_DATA_DIR "/profiles/site.xml"));
        QVERIFY(site.open(QIODevice::ReadOnly));
        QTest::newRow("a profile the editor wrote") << site.readAll() << "application/x-rirezav-profile+xml";
        QTest::newRow("without an XML declaration") << QByteArray("<Profile>\n  <ProfileSettings/>\n</Profile>\n")
                                                     << "application/x-rirezav-profile+xml";
        QTest::newRow("other XML") << QByteArray("<?xml version=\"1.0\"?>\n<Profiles/>\n") << "application/xml";
        QTest::newRow("a profile named in text") << QByteArray("Send the <Profile> file.\n") << "text/plain";
    }

    void byContent()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, type);
        const QMimeType found = QMimeDatabase().mimeTypeForData(content);
        QCOMPARE(found.name(), type);
        if (found.name() == QLatin1String("application/x-rirezav-profile+xml"))
            QVERIFY(found.inherits(QStringLiteral("application/xml")));
    }
};

QTEST_GUILESS_MAIN(TestProfileMimeType)
#include "tst_profilemimetype.moc"
