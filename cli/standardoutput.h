#pragma once

#include <QIODevice>
#include <QString>

// Standard output as a device that tells why a write failed: the system's
// reason ("No space left on device"), also when part of the data went out
// before the failure. A file device would report such a short write as
// success, or without its reason.
class StandardOutput final : public QIODevice
{
public:
    StandardOutput();

    bool isSequential() const override { return true; }
    // Null until a write fails.
    QString failure() const { return m_failure; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QString m_failure;
};
