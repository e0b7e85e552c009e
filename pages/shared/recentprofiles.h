#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

// The profiles last opened or saved, newest first, at most ten, kept in the
// application's settings between runs. Each remembers the OS version it was
// for and when it was last opened or saved, so that listing them reads no
// profile.
class RecentProfiles final : public QObject
{
    Q_OBJECT

public:
    static constexpr int maximum = 10;

    struct Entry {
        QString path;      // absolute
        QString osVersion; // "5.0.0"
        QDateTime when;    // last opened or saved
    };

    using QObject::QObject;

    QList<Entry> entries() const;
    // path goes to the top (once), the eleventh falls off.
    void record(const QString &path, const QString &osVersion);
    void forget(const QString &path);

    // Why a listed profile cannot be opened now, in words; empty when it can.
    static QString unavailableReason(const QString &path);

signals:
    void changed();

private:
    void store(const QList<Entry> &entries);
};
