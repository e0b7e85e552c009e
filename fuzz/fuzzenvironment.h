#pragma once

#include <defaultsets.h>

#include <QLoggingCategory>
#include <QtGlobal>

// What every fuzz target sets up once: no client kits, small default sets
// from the test data, and no diagnostics, whose volume would slow each run
// down and bury libFuzzer's own report.
class FuzzEnvironment final
{
public:
    static void setUp()
    {
        static const bool done = [] {
            qputenv("LUMO_AUTO_UPDATE_PATH", QByteArray());
            Tamarin::DefaultSets::setLocation(QStringLiteral(FUZZ_DEFAULT_SETS));
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
            return true;
        }();
        Q_UNUSED(done);
    }
};
