#pragma once

// The offscreen platform has one screen of 800 x 600 unless told otherwise.
// Called before the application object exists, this gives it the screens
// described in JSON, for instance
//   {"name": "primary", "x": 0, "y": 0, "width": 1280, "height": 800}
// (the file lives in dir, which must outlive the application object).

#include <QFile>
#include <QTemporaryDir>

inline bool useOffscreenScreens(const QTemporaryDir &dir, const QByteArrayList &screens)
{
    const QString fileName = dir.filePath(QStringLiteral("screens.json"));
    QFile config(fileName);
    if (!config.open(QIODevice::WriteOnly))
        return false;
    QByteArrayList described;
    for (const QByteArray &screen : screens)
        described.append("{" + screen + R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})");
    config.write(R"({"screens": [)" + described.join(", ") + "]}");
    config.close();
    return qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(fileName));
}
