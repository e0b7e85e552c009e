/*
 * Maps each OS version flag to its built-in default set: the set's name and its component
 * directories in load order. entryFor does an exact-match lookup in one table that setName and
 * components share. The path builders join the configurable location, the set name and a component
 * into a file path, and the location is one process-wide value that only setLocation changes.
 */
#include "defaultsets.h"

namespace Tamarin {

namespace {

// Component names in the order their defaults are loaded; each list serves one or more rows of the
// table below.
const QStringList components400{
    "lmtc-mouse", "entries", "lmtc-network-mgr", "time", "lmtc-printer-mapping-mgr", "keyboard", "i18n",
    "users", "network", "Display", "SystemInfo", "zero-login", "ConnectionManager", "lmtc-usb-redirection",
    "xen", "auto-update", "view", "rdesktop", "USB", "lmtc-mixer", "screensaver"};

const QStringList components410{
    "view", "zero-login", "lmtc-network-mgr", "auto-update", "lmtc-mouse", "printer-mapping-mgr", "printers",
    "users", "ConnectionManager", "entries", "i18n", "network", "rdesktop", "lmtc-ipeak-mgr",
    "lmtc-usb-redirection", "lmtc-network-mgr-status", "lmtc-mixer", "keyboard", "xen", "SystemInfo",
    "screensaver", "Display", "lmtc-serial-mgr", "USB", "time"};

const QStringList components411{
    "auto-update", "ConnectionManager", "Display", "entries", "freerdp", "lmdmagent", "lmtc-cert-mgr",
    "lmtc-ipeak-mgr", "lmtc-mixer", "lmtc-mouse", "lmtc-network-mgr", "lmtc-network-mgr-status", "i18n",
    "keyboard", "logging", "network", "printer-mapping-mgr", "printers", "screensaver", "SystemInfo", "time",
    "USB", "users", "view", "xen", "zero-login"};

const QStringList components420{
    "auto-update", "ConnectionManager", "Display", "entries", "freerdp", "lmdmagent", "lmtc-cert-mgr",
    "lmtc-ipeak-mgr", "lmtc-mixer", "lmtc-mouse", "lmtc-network-mgr", "lmtc-network-mgr-status",
    "lmtc-serial-mgr", "i18n", "keyboard", "logging", "network", "printer-mapping-mgr", "printers", "screensaver",
    "security", "shortcuts", "SystemInfo", "time", "USB", "users", "view", "vncshadow", "xen", "zero-login"};

const QStringList components430{
    "auto-update", "ConnectionManager", "Display", "entries", "firefox", "freerdp", "lmdm", "lmtc-cert-mgr",
    "lmtc-ipeak-mgr", "lmtc-mixer", "lmtc-mouse", "lmtc-network-mgr", "lmtc-network-mgr-status",
    "lmtc-serial-mgr", "lmtc-task-mgr", "i18n", "keyboard", "logging", "network", "printer-mapping-mgr",
    "printers", "screensaver", "security", "shortcuts", "SystemInfo", "time", "USB", "users", "view",
    "vncshadow", "xen", "zero-login"};

const QStringList components500{
    "auto-update", "background", "cda", "config-wizard", "ConnectionManager", "custom", "DHCP", "Display",
    "entries", "firefox", "freerdp", "lmtc-cert-mgr", "lmtc-dashboard", "lmtc-ipeak-mgr", "lmtc-mixer",
    "lmtc-mouse", "lmtc-network-mgr", "lmtc-network-mgr-status", "lmtc-serial-mgr", "lmtc-task-mgr", "i18n",
    "keyboard", "logging", "network", "SCIM", "screensaver", "security", "shortcuts", "sshd", "ssh",
    "SystemInfo", "termx", "telnet", "time", "touchscreen", "USB", "usb-update", "users", "view", "vncshadow",
    "xdmcp", "xen"};

// One row of the lookup table; components points at a list that lives for the whole process.
struct SetEntry {
    quint32 versionFlag;
    const char *name;
    const QStringList *components;
};

const QStringList &components401()
{
    // components400 with "lmtc-serial-mgr" loaded last, built once on first use.
    static const QStringList list = components400 + QStringList{"lmtc-serial-mgr"};
    return list;
}

const SetEntry *entryFor(quint32 versionFlag)
{
    // Each flag is a single bit and is compared whole, so zero or a value with several bits set
    // matches no row; several flags share a set name or a component list.
    static const SetEntry sets[] = {
        {0x400, "tessera500", &components500},   {0x200, "pivotclient440", &components430},
        {0x100, "pivotclient431", &components430}, {0x80, "pivotclient431", &components430},
        {0x40, "pivotclient430", &components430},  {0x20, "pivotclient420", &components420},
        {0x10, "pivotclient412", &components411},  {0x8, "pivotclient411", &components411},
        {0x4, "pivotclient410", &components410},   {0x2, "v9165z", &components401()},
        {0x1, "v9135z", &components400},
    };
    for (const SetEntry &entry : sets) {
        if (entry.versionFlag == versionFlag)
            return &entry;
    }
    // An unknown flag gives null, so setName returns a null text and components an empty list.
    return nullptr;
}

QString &configuredLocation()
{
    // The embedded resources by default; the text is prefixed as it stands, so any other location
    // must end with a separator.
    static QString location = QStringLiteral(":/");
    return location;
}

} // namespace

QString DefaultSets::setName(quint32 versionFlag)
{
    const SetEntry *entry = entryFor(versionFlag);
    return entry ? QString::fromLatin1(entry->name) : QString();
}

QStringList DefaultSets::components(quint32 versionFlag)
{
    const SetEntry *entry = entryFor(versionFlag);
    return entry ? *entry->components : QStringList();
}

QString DefaultSets::componentPath(const QString &setName, const QString &component)
{
    // For location ":/", set "tessera500" and component "xen", this gives
    // ":/defaults_tessera500/xen/default.xml".
    return location() + QStringLiteral("defaults_") + setName + QLatin1Char('/') + component
        + QStringLiteral("/default.xml");
}

QString DefaultSets::componentRecordPath(const QString &setName, const QString &component)
{
    // Same layout as componentPath, with "default.record" as the file name.
    return location() + QStringLiteral("defaults_") + setName + QLatin1Char('/') + component
        + QStringLiteral("/default.record");
}

QString DefaultSets::location()
{
    return configuredLocation();
}

void DefaultSets::setLocation(const QString &location)
{
    // Writes the shared value without a lock; paths built afterwards use it.
    configuredLocation() = location;
}

} // namespace Tamarin
