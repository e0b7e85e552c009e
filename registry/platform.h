#pragma once

#include <QList>
#include <QString>

namespace Tamarin {

// A target platform: a set of OS-version flags and a set of hardware-model
// flags over the static catalogues. Flags the catalogues do not know may be
// held; every listing and naming skips them.
class Platform
{
public:
    Platform() = default;
    Platform(quint32 versions, quint32 hardware) : m_versions(versions), m_hardware(hardware) {}
    // The versions with every hardware model they support.
    explicit Platform(quint32 versions);
    // From "/"-separated version and model names; unknown names add nothing.
    Platform(const QString &versionNames, const QString &hardwareNames);
    virtual ~Platform() = default;

    static Platform all();

    quint32 versions() const { return m_versions; }
    quint32 hardware() const { return m_hardware; }
    bool isNull() const { return m_versions == 0 && m_hardware == 0; }
    Platform intersected(const Platform &other) const;

    QList<quint32> versionList() const;
    QList<quint32> hardwareList() const;
    QString versionsString() const;
    QString hardwareString() const;

    static QString versionName(quint32 flag);
    static QString buildIdPattern(quint32 flag);
    static quint32 supportedHardware(quint32 versionFlag);
    static quint32 versionFlag(const QString &name);
    static QString hardwareName(quint32 flag);
    static quint32 hardwareFlag(const QString &name);
    static int architecture(quint32 hardwareFlag);
    static QString architectureName(int code);

    bool operator==(const Platform &other) const = default;

private:
    quint32 m_versions = 0;
    quint32 m_hardware = 0;
};

} // namespace Tamarin
