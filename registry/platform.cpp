/*
 * Maps OS-version and hardware-model bit flags to names and back through three static catalogues,
 * each ended by an all-zero entry where every loop stops. A Platform holds two flag sets. Its
 * lists and strings walk the catalogues in catalogue order and keep only flags present in the set,
 * so bits no catalogue knows are skipped. The name-based constructor goes the other way: it splits
 * on "/" and ORs the flag of each name.
 */
#include "platform.h"

#include <QStringList>

namespace Tamarin {

namespace {

// One OS version: its single-bit flag, the set of hardware flags it supports, its name and a
// "/"-separated build id pattern.
struct VersionEntry {
    quint32 flag;
    quint32 hardware;
    const char *name;
    const char *buildIdPattern;
};

// Newest first: the catalogue order is the order of every listing.
constexpr VersionEntry versionCatalogue[] = {
    {0x400, 0x3C8, "5.0.0", "R2M500.."},
    {0x200, 0x1E7, "4.4.0", "Q3M440../Q3N440../Q4P440.."},
    {0x100, 0xE7, "4.3.2", "Q3M432../Q3N432../Q4P432.."},
    {0x80, 0xE6, "4.3.1", "Q3M431../Q3N431.."},
    {0x40, 0xC6, "4.3.0", "Q3M430../Q3N430.."},
    {0x20, 0xE7, "4.2.0", "Q3M420../Q4N420../Q4P420.."},
    {0x10, 0x6, "4.1.2", "Q4N412.."},
    {0x8, 0x6, "4.1.1", "Q5N411.."},
    {0x4, 0xE0, "4.1.0", "Q3M410.."},
    {0x2, 0x20, "4.0.1", "Q4M401.."},
    {0x1, 0x1, "4.0.0", "Q4P400.."},
    {0, 0, "", ""},
};

// One hardware model: its single-bit flag, its name and an architecture code that
// architectureCatalogue names.
struct HardwareEntry {
    quint32 flag;
    const char *name;
    int architecture;
};

constexpr HardwareEntry hardwareCatalogue[] = {
    {0x100, "v820", 1}, {0x200, "v720", 1}, {0x80, "v810", 1},   {0x40, "v710", 1},    {0x8, "v705", 1},
    {0x20, "v9165z", 1}, {0x10, "v9165", 1}, {0x4, "v610aio", 2}, {0x2, "v610", 2}, {0x1, "v9135z", 2},
    {0, "", 0},
};

struct ArchitectureEntry {
    int code;
    const char *name;
};

constexpr ArchitectureEntry architectureCatalogue[] = {{1, "i386"}, {2, "armel"}, {0, ""}};

// Returns the first matching entry before the zero-flag terminator, or null. The terminator itself
// is never tested, so flag 0 or a combined flag such as 0x3 finds nothing.
template <typename Entry, typename Predicate>
const Entry *find(const Entry *catalogue, Predicate matches)
{
    for (const Entry *entry = catalogue; entry->flag; ++entry) {
        if (matches(*entry))
            return entry;
    }
    return nullptr;
}

// Lists, in catalogue order, every catalogue flag whose bit is set in set. For the hardware
// catalogue that order is not numeric: 0x300 lists 0x100 before 0x200.
template <typename Entry>
QList<quint32> flagsIn(const Entry *catalogue, quint32 set)
{
    QList<quint32> flags;
    for (const Entry *entry = catalogue; entry->flag; ++entry) {
        if ((set & entry->flag) == entry->flag)
            flags.append(entry->flag);
    }
    return flags;
}

// An empty string splits into one empty part, and both lookups return 0 for an empty or unknown
// name, so such names add no bits; "4.0.0/nope" gives 0x1.
quint32 flagsNamed(const QString &names, quint32 (*lookup)(const QString &))
{
    quint32 flags = 0;
    const QStringList parts = names.split(QLatin1Char('/'));
    for (const QString &part : parts)
        flags |= lookup(part);
    return flags;
}

} // namespace

Platform::Platform(quint32 versions) : m_versions(versions)
{
    // Unions the hardware sets of the listed versions. Version bits with no catalogue entry add
    // nothing, and m_hardware starts at its default of 0.
    for (const VersionEntry *entry = versionCatalogue; entry->flag; ++entry) {
        if ((versions & entry->flag) == entry->flag)
            m_hardware |= entry->hardware;
    }
}

Platform::Platform(const QString &versionNames, const QString &hardwareNames)
    : m_versions(flagsNamed(versionNames, &Platform::versionFlag))
    , m_hardware(flagsNamed(hardwareNames, &Platform::hardwareFlag))
{
}

Platform Platform::all()
{
    // 0x7FF is the union of the eleven version flags, and 0x3FF is the union of the ten hardware
    // flags.
    return Platform(0x7FF, 0x3FF);
}

Platform Platform::intersected(const Platform &other) const
{
    // Each set is intersected on its own, bit by bit.
    return Platform(m_versions & other.m_versions, m_hardware & other.m_hardware);
}

QList<quint32> Platform::versionList() const
{
    return flagsIn(versionCatalogue, m_versions);
}

QList<quint32> Platform::hardwareList() const
{
    return flagsIn(hardwareCatalogue, m_hardware);
}

QString Platform::versionsString() const
{
    QStringList names;
    for (quint32 flag : versionList())
        names.append(versionName(flag));
    // Joined with "/", the form the name-based constructor reads back; an empty set gives an empty
    // string.
    return names.join(QLatin1Char('/'));
}

QString Platform::hardwareString() const
{
    QStringList names;
    for (quint32 flag : hardwareList())
        names.append(hardwareName(flag));
    return names.join(QLatin1Char('/'));
}

QString Platform::versionName(quint32 flag)
{
    const auto *entry = find(versionCatalogue, [flag](const VersionEntry &e) { return e.flag == flag; });
    return entry ? QString::fromLatin1(entry->name) : QString();
}

QString Platform::buildIdPattern(quint32 flag)
{
    const auto *entry = find(versionCatalogue, [flag](const VersionEntry &e) { return e.flag == flag; });
    return entry ? QString::fromLatin1(entry->buildIdPattern) : QString();
}

quint32 Platform::supportedHardware(quint32 versionFlag)
{
    const auto *entry = find(versionCatalogue, [versionFlag](const VersionEntry &e) { return e.flag == versionFlag; });
    return entry ? entry->hardware : 0;
}

quint32 Platform::versionFlag(const QString &name)
{
    if (name.isEmpty())
        return 0;
    const auto *entry = find(versionCatalogue, [&name](const VersionEntry &e) { return name == QLatin1String(e.name); });
    return entry ? entry->flag : 0;
}

QString Platform::hardwareName(quint32 flag)
{
    const auto *entry = find(hardwareCatalogue, [flag](const HardwareEntry &e) { return e.flag == flag; });
    return entry ? QString::fromLatin1(entry->name) : QString();
}

quint32 Platform::hardwareFlag(const QString &name)
{
    if (name.isEmpty())
        return 0;
    const auto *entry = find(hardwareCatalogue, [&name](const HardwareEntry &e) { return name == QLatin1String(e.name); });
    return entry ? entry->flag : 0;
}

int Platform::architecture(quint32 hardwareFlag)
{
    const auto *entry = find(hardwareCatalogue, [hardwareFlag](const HardwareEntry &e) { return e.flag == hardwareFlag; });
    return entry ? entry->architecture : 0;
}

QString Platform::architectureName(int code)
{
    // Walks by code rather than flag, because this catalogue has no flags; code 0 or an unknown
    // code gives a null string.
    for (const ArchitectureEntry *entry = architectureCatalogue; entry->code; ++entry) {
        if (entry->code == code)
            return QString::fromLatin1(entry->name);
    }
    return QString();
}

} // namespace Tamarin
