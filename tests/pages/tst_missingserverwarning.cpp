/*
 * Checks that MissingServerWarning::showIfNeeded shows a warning only when the default
 * connection's type needs a server and none was given. Each data row puts a type and server on a
 * fresh registry and queues as many Ok answers as warnings are expected. It then compares the
 * dialogs asked with that count and, for the one warning, checks its text, title, icon, buttons
 * and default button.
 */
#include "shared/missingserverwarning.h"

#include <defaultsetresources.h>
#include <scripteddialogs.h>
#include <tamarin.h>

#include <QTest>

using namespace Tamarin;

class TestMissingServerWarning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initDefaultSets();
        // Sets LUMO_AUTO_UPDATE_PATH to empty for the whole run, so the machine's environment
        // cannot point the code at some other auto-update directory.
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
    }

    void warnsOnlyWhenRequired_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("warnings");
        QTest::newRow("required without server") << "freerdp" << "" << 1;
        QTest::newRow("required with server") << "freerdp" << "rds.example.org" << 0;
        QTest::newRow("optional") << "firefox" << "" << 0;
        QTest::newRow("unused") << "termx" << "" << 0;
        QTest::newRow("none") << "<none>" << "" << 0;
    }

    void warnsOnlyWhenRequired()
    {
        QFETCH(QString, type);
        QFETCH(QString, server);
        QFETCH(int, warnings);
        Registry registry;
        registry.setPlatform(Platform(0x400), "standard");
        DefaultConnection connection(&registry);
        connection.setDefaultConnection(type, server);
        ScopedDialogs dialogs;
        // One queued Ok for each expected warning. The rows that expect none queue nothing, so any
        // dialog shown there makes the size comparison below fail.
        for (int i = 0; i < warnings; ++i)
            dialogs->answerButton(QMessageBox::Ok);
        MissingServerWarning::showIfNeeded(&registry, nullptr);
        QCOMPARE(dialogs->asked.size(), warnings);
        if (warnings) {
            QCOMPARE(dialogs->asked.first().text, QStringLiteral("Please note you didn't provide a server for the connection."));
            QCOMPARE(dialogs->asked.first().title, QStringLiteral("Rirezav Ivuzov"));
            QCOMPARE(dialogs->asked.first().icon, QMessageBox::Warning);
            QCOMPARE(dialogs->asked.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(dialogs->asked.first().defaultButton, QMessageBox::Ok);
        }
    }
};

QTEST_MAIN(TestMissingServerWarning)
#include "tst_missingserverwarning.moc"
