"""The client's registry as one tree over every OS version."""

import connections
import services
import system
from model import D, Dir

ROOT = D(
    "root", "The settings of the thin client.",
    connections.connection_types(),
    connections.connection_manager(),
    system.network(), system.dhcp(),
    system.display(), system.background(),
    system.mouse(), system.keyboard(), system.touchscreen(), system.input_methods(),
    system.time(), system.languages(), system.users(),
    system.audio(), system.power(), system.serial(),
    services.entries(), services.system_info(), services.zero_login(), services.dashboard(),
    services.config_wizard(),
    services.usb(), services.usb_update(), services.bluetooth(),
    services.printers(), services.printer_mapping(),
    services.auto_update(), services.management(), services.certificates(),
    services.logging(), services.security(), services.shortcuts(), services.shadowing(),
    services.task_manager(), services.ssh_server(), services.client_device_agent(),
    services.screensaver(),
    comp="ConnectionManager",
    fr="Les paramètres du client léger.", de="Die Einstellungen des Thin Clients.")

# Further settings that administrators change most, shown first by the
# registry page; the others are marked where they are written.
MOST_USED = [
    "Network/dns/server1", "Network/dns/server2", "Network/dns/searchDomains",
    "Network/proxy/server", "Network/interfaces/wlan0/networks/{UUID}/security",
    "Network/vpn/tunnels/{UUID}/autoConnect", "DHCP/vendorClass",
    "Display/rotation", "Display/power/off", "Display/outputs/output1/resolution",
    "background/mode", "background/image",
    "Mouse/doubleClickTime", "keyboard/variant", "keyboard/secondLayout", "touchscreen/enabled",
    "time/ntp/server1", "i18n/locale",
    "users/user/autoLogin", "users/user/password", "Audio/output",
    "Power/idleTimeout", "Power/shutdown/enabled", "Power/shutdown/time",
    "entries/taskbar/autoHide", "entries/desktop/iconSize", "SystemInfo/contact",
    "zero-login/restartOnExit", "dashboard/enabled",
    "USB/Devices/{UUID}/vendorId", "USB/Devices/{UUID}/productId", "USB/Devices/{UUID}/policy",
    "USB/classes/storage/policy", "USB/redirection/mode",
    "printers/{UUID}/uri", "printers/{UUID}/isDefault", "printers/{UUID}/driver",
    "PrinterMapping/mapAll", "auto-update/schedule", "auto-update/channel", "lmdm/discovery",
    "Certificates/authorities/{UUID}/source", "logging/remote/server",
    "security/firewall/defaultPolicy", "security/lockdown/disableConsole",
    "shortcuts/{UUID}/keys", "shortcuts/{UUID}/action", "vncshadow/askUser", "sshd/port",
    "screensaver/lock", "ConnectionManager/allowUserConnections",
    "ConnectionType/view/settings/defaultDomain", "ConnectionType/freerdp/settings/ignoreCertificate",
    "ConnectionType/firefox/settings/homePage", "ConnectionType/firefox/settings/proxyMode",
    "ConnectionType/xen/settings/verifyCertificate",
]


def mark_most_used(root, paths):
    for path in paths:
        node = root
        for name in path.split("/"):
            node = next((c for c in node.children if c.name == name), None) if isinstance(node, Dir) else None
            if node is None:
                raise ValueError("favourite %s names no setting" % path)
        node.fav = True


mark_most_used(ROOT, MOST_USED)
