"""The client's services: desktop, devices, printing, updates, management,
certificates, logging, security and remote support."""

from model import D, b, ch, date, fixed_uuid, gone, ip4, ip6, ipa, n, rc4, s, uid, uuid_list, range_rx

PORT = range_rx(1, 65535)
HOTKEY = r"((Ctrl|Alt|Shift|Super)\+)*[A-Za-z0-9]+|"
TIME_OF_DAY = "([01][0-9]|2[0-3]):[0-5][0-9]"


# ------------------------------------------------------------------ desktop

locked = {"network", "display", "printers", "usb", "connections", "security", "update"}


def entries():
    return D(
        "entries", "The desktop, the task bar and the start menu.",
        D("desktop", "Icons on the desktop.",
          n("iconSize", "48", "Size of the desktop icons in pixels.", rx="(32|48|64)"),
          b("showIcons", "1", "Show connection icons on the desktop.", roro="0"),
          ch("arrange", "grid|free", "grid", "How the icons are placed.", since="4.1.1"),
          b("singleClick", "0", "Start a connection with a single click.", since="4.2.0"),
          b("showVersion", "0", "Write the OS version on the desktop.")),
        D("taskbar", "The task bar.",
          ch("position", "bottom|top", "bottom", "Edge of the screen that holds the task bar."),
          b("autoHide", "0", "Hide the task bar until the pointer reaches it.", roro="1"),
          n("height", "32", "Height of the task bar in pixels.", 24, 64, since="4.1.0"),
          b("showTaskList", "1", "Show a button for every open window."),
          b("showNotifications", "1", "Show the notification area."),
          b("showLauncher", "1", "Show the quick-launch buttons.")),
        D("panels", "The settings panels the user may open from the menu.",
          *[b(name, "1", "Let the user open the %s settings." % text,
              roro="0" if name in locked else None, since=since)
            for name, text, since in [
                ("network", "network", None), ("display", "display", None), ("keyboard", "keyboard", None),
                ("mouse", "mouse", None), ("audio", "sound", None), ("time", "date and time", None),
                ("language", "language", None), ("printers", "printer", "4.1.0"), ("usb", "USB", None),
                ("connections", "connection", None), ("systemInfo", "system information", None),
                ("security", "security", "4.2.0"), ("update", "update", None)]],
          since=None),
        D("menu", "The start menu.",
          b("showShutdown", "1", "Offer Shut down in the menu.", fav=True),
          b("showReboot", "1", "Offer Restart in the menu."),
          b("showLogoff", "1", "Offer Log off in the menu.", roro="0"),
          b("showSettings", "1", "Offer the client's settings in the menu.", roro="0", fav=True),
          b("showTerminal", "0", "Offer a local terminal in the menu.", roro="0", since="4.1.0"),
          s("title", "Start", "Text of the start button.", since="4.2.0")),
        uuid_list("autostart", "Programs started with the desktop, besides the connections.", "A program.",
                  s("command", "", "Command line of the program."),
                  n("delay", "0", "Seconds to wait before starting it.", 0, 600),
                  since="4.3.0", only="standard"),
        comp="entries")


def system_info():
    return D(
        "SystemInfo", "The system information window and the data it shows about the client.",
        b("show", "1", "Offer the system information window.", roro="0"),
        s("location", "", "Where the client stands, as shown in the window and reported to the management server.",
          fav=True),
        s("assetTag", "", "Inventory number of the client.", fav=True),
        s("contact", "", "Whom to call about the client."),
        s("contactPhone", "", "Telephone number of the contact.", since="4.1.0"),
        s("customField1", "", "Free text reported to the management server."),
        s("customField2", "", "Free text reported to the management server."),
        s("customField3", "", "Free text reported to the management server.", since="4.2.0"),
        D("tabs", "The tabs of the window.",
          b("general", "1", "Show the General tab."),
          b("network", "1", "Show the Network tab."),
          b("hardware", "1", "Show the Hardware tab."),
          b("software", "1", "Show the installed packages.", since="4.1.0"),
          b("licenses", "1", "Show the licences of the software.", since="4.2.0"),
          b("logs", "0", "Show the system log.", roro="0", since="4.3.0")),
        comp="SystemInfo")


def zero_login():
    return D(
        "zero-login", "Start-up straight into the default connection, without a desktop.",
        b("enabled", "0", "Go straight to the default connection at start-up.", roro="1", fav=True,
          roro_desc="Go straight to the default connection at start-up. Locked clients always do."),
        b("hideDesktop", "0", "Hide the desktop and the task bar behind the session.", roro="1"),
        b("restartOnExit", "0", "Start the connection again when the session ends.", roro="1"),
        b("showSplash", "1", "Show a splash screen while the connection starts."),
        s("splashText", "Connecting...", "Text on the splash screen. Locked clients show none.", roro=""),
        b("allowEscape", "1", "A key combination brings back the desktop.", roro="0"),
        s("escapeKeys", "Ctrl+Alt+End", "The key combination that brings back the desktop.", rx=HOTKEY,
          since="4.1.0"),
        n("retryDelay", "10", "Seconds before a failed connection is tried again.", 1, 600, since="4.2.0"),
        b("showNetworkErrors", "1", "Show network errors on the splash screen.", since="4.2.0"),
        b("blankDuringStart", "0", "Keep the screen black until the session shows.", roro="1"),
        comp="zero-login")


def dashboard():
    def tile(name, desc, shown):
        return D(name, desc,
                 b("show", shown, "Show this tile."),
                 n("position", "0", "Position of the tile; lower numbers come first.", 0, 99))
    return D(
        "dashboard", "The start screen that sums up the client's state.",
        b("enabled", "1", "Show the dashboard at start-up.", roro="0"),
        ch("theme", "light|dark", "light", "Colours of the dashboard."),
        n("refresh", "5", "Seconds between refreshes.", 1, 300),
        D("tiles", "The tiles of the dashboard.",
          tile("clock", "The clock and date.", "1"),
          tile("network", "The network state.", "1"),
          tile("volume", "The volume control.", "1"),
          tile("connections", "The connections and their state.", "1"),
          tile("systemInfo", "Model, version and serial number.", "0"),
          tile("battery", "The charge of the battery on portable models.", "0"),
          tile("updates", "Updates waiting to be installed.", "1")),
        comp="lmtc-dashboard")


def config_wizard():
    return D(
        "config-wizard", "The first-start wizard that asks for the basic settings.",
        b("runAtFirstBoot", "1", "Run the wizard at the first start.", roro="0", fav=True),
        b("allowSkip", "1", "Let the user leave the wizard early."),
        b("completed", "0", "Set once the wizard has run; clear it to run the wizard again."),
        n("timeout", "0", "Minutes after which an unanswered wizard closes with the defaults. 0 waits for ever.", 0, 120),
        D("pages", "The questions the wizard asks, one directory each.",
          *[D(name, "The %s page." % text,
              b("show", shown, "Show this page."),
              n("order", str(10 * (i + 1)), "Position of the page; lower numbers come first.", 0, 999))
            for i, (name, text, shown) in enumerate([
                ("language", "language", "1"), ("keyboard", "keyboard layout", "1"),
                ("network", "network", "1"), ("time", "time zone", "1"), ("display", "screen layout", "0"),
                ("connection", "default connection", "1"), ("adminPassword", "administrator password", "1")])]),
        comp="config-wizard")


# ------------------------------------------------------------------ devices

USB_CLASSES = [
    ("audio", "Sound cards, headsets and speakers.", "allow"),
    ("hid", "Keyboards, mice and other input devices.", "allow"),
    ("storage", "USB keys and disks.", "allow"),
    ("printer", "Printers.", "allow"),
    ("smartcard", "Smart-card readers.", "redirect"),
    ("video", "Cameras.", "redirect"),
    ("communication", "Modems and network adapters.", "deny"),
    ("wireless", "Wireless adapters.", "deny"),
    ("vendor", "Devices with a vendor-specific class.", "deny"),
]


def usb_class(name, desc, policy):
    return D(name, desc,
             ch("policy", "allow|deny|redirect", policy,
                "allow lets the client use the device, redirect hands it to the remote session, deny ignores it.",
                roro="deny" if name == "storage" else None),
             b("notify", "0", "Announce when such a device is connected."),
             b("log", "1", "Record the connection of such devices in the log.", since="4.2.0"),
             since=None if name in ("audio", "hid", "storage", "printer", "smartcard") else "4.1.1")


def usb():
    return D(
        "USB", "USB devices: storage, device rules and redirection into sessions.",
        D("storage", "USB keys and disks.",
          b("enabled", "1", "Let the client use USB storage.", roro="0", fav=True,
            fr="Autoriser les clés et disques USB.", de="USB-Sticks und -Festplatten erlauben."),
          b("readOnly", "0", "Mount USB storage read-only.", roro="1"),
          b("autoMount", "1", "Mount USB storage as soon as it is plugged in."),
          b("notify", "1", "Announce new USB storage."),
          ch("fileSystems", "all|fat|fat-ntfs", "all", "File systems that are mounted."),
          b("showInFileManager", "1", "Show mounted storage in the file manager.")),
        D("classes", "What happens to each class of device.", *[usb_class(*c) for c in USB_CLASSES]),
        uuid_list("Devices", "Rules for single devices, which take precedence over the class rules.", "A device rule.",
                  s("label", "", "Name of the rule."),
                  s("vendorId", "", "Vendor id of the device as four hexadecimal digits.", rx="[0-9a-fA-F]{4}|"),
                  s("productId", "", "Product id of the device as four hexadecimal digits. Empty matches every product "
                    "of the vendor.", rx="[0-9a-fA-F]{4}|"),
                  ch("policy", "allow|deny|redirect", "allow", "What happens to the device."),
                  s("serial", "", "Serial number of one device. Empty matches every device.", since="4.3.0")),
        D("redirection", "Handing USB devices over to remote sessions.",
          b("enabled", "1", "Allow redirection of USB devices."),
          ch("mode", "auto|manual", "manual", "Redirect allowed devices at once, or when the user chooses.",
             roro="auto"),
          b("excludeInput", "1", "Never redirect keyboards and mice."),
          b("notify", "1", "Announce the redirection of a device."),
          b("releaseOnDisconnect", "1", "Give the devices back to the client when the session ends."),
          n("delay", "2", "Seconds to wait after a device is plugged in before it is redirected.", 0, 30),
          comp="lmtc-usb-redirection"),
        comp="USB")


def usb_update():
    return D(
        "usb-update", "Updating the client from a USB key.",
        b("enabled", "1", "Look for an update on USB keys.", roro="0"),
        s("path", "/tessera-update", "Folder on the key that holds the update."),
        b("requireSignature", "1", "Install only updates signed by the maker."),
        b("askFirst", "1", "Ask before installing."),
        b("allowDowngrade", "0", "Allow installing an older version."),
        ch("afterUpdate", "reboot|shutdown|ask", "reboot", "What the client does once the update is installed."),
        comp="usb-update")


def bluetooth():
    return D(
        "bluetooth", "Bluetooth devices.",
        b("enabled", "0", "Switch the Bluetooth radio on."),
        s("name", "", "Name announced to other devices. Empty uses the host name."),
        b("discoverable", "0", "Let other devices find the client."),
        b("pairable", "1", "Allow new devices to pair."),
        b("allowAudio", "1", "Allow headsets and speakers."),
        b("allowInput", "1", "Allow keyboards and mice."),
        comp="bluetooth")


# ------------------------------------------------------------------ printing

def printers():
    return uuid_list(
        "printers", "Printers attached to the client or reached over the network.", "A printer.",
        s("name", "", "Name of the printer as sessions see it.", fav=True),
        ch("connection", "usb|parallel|lpd|ipp|socket|smb", "usb", "How the printer is reached.",
           rx_at={"5.0.0": "(usb|lpd|ipp|socket|smb)"}),
        s("uri", "", "Address of a network printer, such as ipp://printer.example.com/queue."),
        s("driver", "<None>", "Printer driver. <None> passes the jobs to the printer unchanged."),
        b("isDefault", "0", "Make this printer the default one."),
        ch("paperSize", "a4|letter|legal", "a4", "Paper size."),
        b("duplex", "0", "Print on both sides.", since="4.2.0"),
        b("shared", "0", "Offer the printer to other computers.", roro="0"),
        b("mapToSessions", "1", "Make the printer available inside remote sessions.", since="4.3.0"),
        since="4.1.0", comp="printers")


def printer_mapping():
    return D(
        "PrinterMapping", "Client printers inside remote sessions.",
        b("mapDefaultOnly", "0", "Map only the default printer."),
        b("mapAll", "1", "Map every client printer into the sessions."),
        ch("nameFormat", "name|name-host|host-name", "name", "How mapped printers are named in the session."),
        b("keepUserSettings", "1", "Keep the printer settings the user chose in the session."),
        s("defaultDriver", "Generic PostScript", "Driver name asked from the server for printers without a mapping.",
          at={"4.3.0": "Generic PCL"}),
        D("ports", "Printers plugged into the client, before the printer list existed.",
          *[D(port, "The printer on the %s port." % text,
              b("enabled", "1" if port == "usb" else "0", "Use a printer on this port."),
              s("name", "", "Name of the printer as sessions see it."),
              s("driver", "", "Driver name asked from the server."),
              b("mapToSessions", "1", "Make the printer available inside remote sessions."))
            for port, text in (("usb", "USB"), ("parallel", "parallel"))],
          until="4.1.0"),
        uuid_list("drivers", "Driver names to ask the server for, by client printer driver.", "A driver mapping.",
                  s("clientDriver", "", "Driver of the client printer."),
                  s("serverDriver", "", "Driver name asked from the server."),
                  since="4.1.0"),
        comp="printer-mapping-mgr")


# ------------------------------------------------------------------ updates and management

def auto_update():
    return D(
        "auto-update", "Automatic updates of the client's software.",
        b("enabled", "1", "Look for updates.", fav=True, roro_desc="Look for updates. Locked clients update without asking."),
        s("server", "", "Update server. Empty uses the one announced by DHCP or DNS.", fav=True),
        ch("protocol", "http|https|ftp|tftp", "http", "Protocol used to reach the server.",
           rx_at={"4.3.0": "(http|https|ftp)"}, at={"4.4.0": "https"}),
        n("port", "", "TCP port of the server. Empty uses the protocol's own.", rx=PORT),
        s("path", "/tessera/updates", "Folder on the server that holds the updates."),
        s("username", "", "User name on the server, if it asks for one."),
        rc4("password", "Password on the server, stored enciphered."),
        b("checkAtBoot", "1", "Look for updates at start-up."),
        ch("schedule", "never|daily|weekly", "daily", "How often to look for updates while running.", since="4.1.0"),
        s("time", "02:00", "Time of day of the scheduled check, as HH:MM.", rx=TIME_OF_DAY, since="4.1.0"),
        ch("rebootAfterUpdate", "ask|always|never", "ask", "Restart after an update.", roro="always"),
        b("notifyUser", "1", "Tell the user about a coming update.", roro="0"),
        n("bandwidthLimit", "0", "Largest download speed in kilobytes per second. 0 for no limit.", 0, 1000000,
          since="4.2.0"),
        b("verifySignature", "1", "Install only updates signed by the maker.", since="4.2.0"),
        ch("channel", "stable|testing", "stable", "Which releases to install.", since="4.3.0"),
        n("retries", "3", "Attempts made when a download fails.", 0, 20, at={"4.3.1": "5"}),
        uid("productLine", fixed_uuid("pivot-client-4"), "Identifier of the product line whose updates the client "
            "installs. Change it only when the update server asks for it.", at={"5.0.0": fixed_uuid("tessera-5")}),
        n("retryDelay", "60", "Seconds between two attempts.", 5, 3600),
        b("keepSettings", "1", "Keep the local settings across an update."),
        b("updateFirmware", "0", "Also install new firmware when the update carries it.", since="4.2.0"),
        gone("useFtpPassive", "Chose passive FTP. The client now always uses it.", since="4.3.0"),
        D("discovery", "Finding the update server.",
          b("useDhcp", "1", "Use the server announced by DHCP."),
          s("dnsName", "tessera-update", "Name looked up in DNS when DHCP announces nothing."),
        s("secondaryServer", "", "Server tried when the first one does not answer."),
          since="4.1.1"),
        comp="auto-update")


def management():
    return D(
        "lmdm", "The management agent, through which a management server controls the client.",
        b("enabled", "1", "Run the management agent.", fav=True),
        s("server", "", "Management server. Empty finds it as set below.", fav=True),
        n("port", "8443", "TCP port of the management server.", rx=PORT, at={"4.3.0": "443"}),
        ch("discovery", "dhcp|dns|static", "dhcp", "How the server is found: DHCP option, DNS name or the address above."),
        s("dnsName", "tessera-manager", "Name looked up in DNS by the dns discovery."),
        n("heartbeat", "300", "Seconds between two reports to the server.", 30, 86400),
        s("group", "", "Group the client joins on the server. Empty leaves it unassigned."),
        uid("tenant", "", "Identifier of the server's tenant that owns the client. Empty for a server with a single "
            "tenant.", since="4.3.0"),
        b("verifyServer", "1", "Accept only a server whose certificate can be verified.", roro="1"),
        b("allowRemoteReboot", "1", "Let the server restart the client."),
        b("allowRemoteConfig", "1", "Let the server change the client's settings.", since="4.2.0"),
        b("allowLocalChanges", "1", "Keep local changes that the server did not make.", roro="0", since="4.2.0"),
        D("proxy", "Reaching the management server through a proxy.",
          b("useNetworkProxy", "1", "Use the proxy of the network settings."),
          s("server", "", "Proxy used instead, as host:port."),
          since="4.4.0"),
        comp="lmdm")


def certificates():
    return D(
        "Certificates", "Certificate authorities and certificate checks.",
        b("checkRevocation", "0", "Refuse certificates that their authority has revoked.", at={"4.3.0": "1"}),
        s("crlUrl", "", "Address of a revocation list to load besides the ones the certificates name."),
        n("minKeySize", "2048", "Smallest RSA key accepted, in bits.", rx="(1024|2048|3072|4096)",
          rx_at={"4.4.0": "(2048|3072|4096)"}),
        n("expiryWarningDays", "30", "Days before expiry at which a certificate is reported.", 0, 365,
          since="4.2.0", at={"4.3.1": "45"}),
        b("importFromUsb", "0", "Import certificates found on USB keys.", roro="0"),
        D("ocsp", "Asking a responder whether a certificate is still valid.",
          b("enabled", "0", "Ask the responder named in the certificate."),
          s("responder", "", "Responder asked instead of the one the certificate names."),
          n("timeout", "10", "Seconds to wait for the responder.", 1, 120),
          since="5.0.0"),
        uuid_list("authorities", "Certificate authorities trusted besides the built-in ones.", "An authority.",
                  s("name", "", "Name of the authority."),
                  s("fingerprint", "", "SHA-256 fingerprint of its certificate, as 64 hexadecimal digits.",
                    rx="[0-9A-Fa-f]{64}|"),
                  s("source", "", "Address or path from which the certificate is loaded."),
                  date("expires", "", "Expiry date of the certificate, for reference.", since="4.3.0")),
        comp="lmtc-cert-mgr")


# ------------------------------------------------------------------ logging

FACILITIES = [
    ("kernel", "The kernel.", None), ("network", "Network interfaces and addresses.", None),
    ("display", "Screens and graphics.", None), ("input", "Keyboards, mice and touch screens.", None),
    ("audio", "Sound.", None), ("usb", "USB devices.", None), ("printing", "Printers and print jobs.", None),
    ("update", "Software updates.", None), ("management", "The management agent.", None),
    ("connections", "The connection manager and the sessions.", None), ("security", "Log-ons and the firewall.", None),
    ("time", "Clock and time servers.", None), ("power", "Power button and energy saving.", None),
    ("certificates", "Certificate checks.", None), ("serial", "Serial ports.", "4.2.0"),
    ("shadow", "Remote shadowing.", "4.2.0"), ("tasks", "The task manager.", "4.3.0"),
    ("dhcp", "DHCP requests and leases.", "5.0.0"), ("bluetooth", "Bluetooth devices.", "5.0.0"),
    ("wizard", "The first-start wizard.", "5.0.0"),
]


def facility(name, desc, since):
    return D(name, desc,
             ch("level", "default|error|warning|info|debug", "default",
                "Messages kept from this part of the system; default follows the general level."),
             b("remote", "1", "Send these messages to the remote log server."),
             n("maxSizeKb", "512", "Size in kilobytes at which this log is rotated.", 16, 65536),
             n("rotations", "3", "Rotated logs kept.", 0, 20),
             b("console", "0", "Also write these messages on the text console."),
             since=since)


def logging():
    return D(
        "logging", "What the client records about itself and where it sends it.",
        ch("level", "error|warning|info|debug", "warning", "Least important messages that are kept.", fav=True),
        b("persistent", "0", "Keep the logs across restarts.", roro="0"),
        n("maxSizeKb", "4096", "Total size of the logs in kilobytes.", 256, 1048576),
        n("keepDays", "7", "Days logs are kept.", 1, 365, since="4.3.0"),
        D("remote", "Sending the logs to a log server.",
          b("enabled", "0", "Send the logs to the server below.", fav=True),
          ipa("server", "", "Address of the log server, IPv4 or IPv6."),
          n("port", "514", "Port of the log server.", rx=PORT),
          ch("protocol", "udp|tcp|tls", "udp", "Transport to the log server.", rx_at={"4.2.0": "(udp|tcp|tls)"},
             at={"4.4.0": "tcp"}),
          ch("format", "bsd|ietf", "bsd", "Message format.", since="4.3.0")),
        D("journal", "The local log store.",
          ch("storage", "volatile|persistent|auto", "volatile", "Where the log store is kept: in memory, on "
             "disk, or on disk when there is room.", roro="volatile"),
          b("compress", "1", "Compress old entries."),
          n("maxFiles", "10", "Log files kept.", 1, 100),
          since="5.0.0"),
        D("facilities", "Log levels of the parts of the system, for support use.",
          *[facility(*entry) for entry in FACILITIES], fav=False),
        comp="logging")


# ------------------------------------------------------------------ security

SERVICES = [("ssh", "22", "0"), ("shadow", "5900", "1"), ("management", "8443", "1"), ("snmp", "161", "0"),
            ("web", "443", "0")]


def firewall_service(name, port, allowed):
    return D(name, "Incoming %s traffic on port %s." % (name, port),
             b("allowIncoming", allowed, "Accept incoming connections to this service."),
             s("allowedHosts", "", "Hosts or networks allowed, such as 10.0.0.0/8, separated by commas. Empty allows "
               "every host."),
             n("port", port, "Port the service listens on.", rx=PORT))


def security():
    return D(
        "security", "Firewall, lock-down of the client and encryption.",
        D("firewall", "The client's packet filter.",
          b("enabled", "0", "Filter incoming packets.", roro="1", fav=True),
          ch("defaultPolicy", "accept|drop", "accept", "Fate of packets that no rule allows.", roro="drop"),
          b("allowPing", "1", "Answer ping requests."),
          b("logDropped", "0", "Record dropped packets in the log."),
          D("services", "Rules of the services that accept connections.",
            *[firewall_service(*entry) for entry in SERVICES]),
          uuid_list("rules", "Further rules, applied in the order of their priority.", "A rule.",
                    ch("protocol", "tcp|udp|icmp|any", "tcp", "Protocol the rule applies to."),
                    n("port", "", "Destination port. Empty for every port.", rx=PORT),
                    s("source", "", "Source host or network, such as 192.168.1.0/24. Empty for any."),
                    ch("action", "accept|drop|reject", "accept", "What happens to matching packets."),
                    n("priority", "100", "Rules with a lower number are applied first.", 0, 999),
                    since="5.0.0")),
        D("audit", "Recording of security events.",
          b("logons", "1", "Record log-ons and log-offs."),
          b("settingsChanges", "1", "Record changes of the settings."),
          b("deviceChanges", "0", "Record devices being connected."),
          b("failedPasswords", "1", "Record wrong passwords."),
          since="5.0.0"),
        D("lockdown", "Things a locked-down client forbids.",
          b("disableConsole", "0", "Block the text consoles.", roro="1"),
          b("disableCtrlAltBackspace", "0", "Ignore Ctrl+Alt+Backspace.", roro="1"),
          b("allowUserMount", "1", "Let the user mount file systems.", roro="0"),
          b("allowLocalBrowser", "1", "Let the user start the local web browser.", roro="0", since="4.3.0"),
          b("hideSettingsMenu", "0", "Hide the settings from the menu.", roro="1"),
          b("readOnlyRoot", "1", "Mount the system read-only.")),
        D("tls", "Encryption of the client's own connections.",
          ch("minVersion", "1.0|1.1|1.2|1.3", "1.0", "Oldest TLS version accepted.", at={"4.3.0": "1.2"},
             rx_at={"5.0.0": "(1.2|1.3)"}),
          s("ciphers", "HIGH:!aNULL:!MD5", "Allowed ciphers, as a colon-separated cipher list.", since="4.3.0")),
        D("kernel", "Kernel protections for specialists.",
          b("addressRandomisation", "1", "Randomise the memory layout of programs."),
          b("restrictDmesg", "0", "Hide the kernel log from the user.", roro="1"),
          b("restrictPtrace", "1", "Forbid programs to inspect others.", since="4.4.0"),
          fav=False),
        b("enforceSignedPackages", "1", "Install only packages signed by the maker."),
        comp="security")


def shortcuts():
    return uuid_list(
        "shortcuts", "Key combinations that start programs or connections.", "A shortcut.",
        s("label", "", "Name of the shortcut."),
        s("keys", "", "Key combination, such as Ctrl+Alt+T.", rx=HOTKEY),
        ch("action", "command|connection|lock|logoff|screenshot|volume-up|volume-down|mute", "command",
           "What the shortcut does."),
        s("command", "", "Command line run by the command action."),
        uid("connection", "", "Identifier of the connection started by the connection action."),
        b("enabled", "1", "Use this shortcut."),
        comp="shortcuts")


def shadowing():
    return D(
        "vncshadow", "Remote shadowing: support staff watching or taking over the client's screen.",
        b("enabled", "0", "Accept shadowing.", fav=True),
        rc4("password", "Password that support staff type, stored enciphered.", fav=True),
        n("port", "5900", "TCP port of the shadowing service.", rx=PORT),
        b("askUser", "1", "Ask the user before shadowing begins.", roro="0"),
        n("askTimeout", "30", "Seconds the user has to answer; no answer refuses.", 5, 300),
        b("viewOnly", "0", "Let support staff watch without taking control."),
        b("notifyUser", "1", "Show an icon while the screen is shadowed."),
        ipa("allowedHost", "", "The only address allowed to shadow. Empty allows every address.", since="4.3.0"),
        ipa("listenAddress", "0.0.0.0", "Address the service listens on, IPv4 or IPv6; 0.0.0.0 listens on every "
            "IPv4 interface.", since="4.3.0"),
        comp="vncshadow")


def task_manager():
    return D(
        "TaskManager", "The task manager, which shows and stops running programs.",
        b("enabled", "1", "Offer the task manager.", roro="0"),
        b("allowKill", "0", "Let the user stop programs."),
        b("showPerformance", "1", "Show processor and memory use."),
        n("refresh", "2", "Seconds between refreshes.", 1, 60),
        b("showServices", "0", "Show the client's own services besides the user's programs."),
        b("allowPriority", "0", "Let the user change the priority of programs."),
        comp="lmtc-task-mgr")


def ssh_server():
    return D(
        "sshd", "The secure shell server, for remote support.",
        b("enabled", "0", "Run the secure shell server.", fav=True),
        n("port", "22", "TCP port of the server.", rx=PORT),
        ip4("listenAddress", "0.0.0.0", "IPv4 address the server listens on; 0.0.0.0 listens on every interface."),
        ip6("listenAddress6", "::", "IPv6 address the server listens on; :: listens on every interface."),
        b("permitRootLogin", "0", "Allow the administrator to log on directly."),
        b("passwordAuthentication", "1", "Accept passwords besides keys."),
        s("authorizedKeys", "", "Public keys allowed to log on, one per line."),
        n("maxSessions", "2", "Sessions open at once.", 1, 10),
        s("banner", "", "Text shown before the log-on."),
        n("loginGraceTime", "60", "Seconds allowed for the log-on.", 10, 600),
        n("maxAuthTries", "3", "Attempts allowed per connection.", 1, 10),
        s("allowedUsers", "", "Accounts that may log on, separated by spaces. Empty allows every account."),
        comp="sshd")


def client_device_agent():
    """From 5.0.0 one agent does management and local device access."""
    return D(
        "cda", "The client device agent.",
        b("enabled", "1", "Run the client device agent."),
        uid("deviceId", "", "Identifier the agent reports. Empty makes one from the hardware."),
        n("reportInterval", "900", "Seconds between two inventory reports.", 60, 86400),
        b("inventory", "1", "Report the installed hardware and software."),
        b("allowDriveMapping", "1", "Make USB storage available to the management tools.", roro="0"),
        D("smartcard", "Smart cards.",
          b("enabled", "1", "Use smart-card readers."),
          s("module", "", "Path of the card's middleware library. Empty uses the built-in one."),
          ch("removalAction", "none|lock|logoff|disconnect", "none", "What happens when the card is pulled out.",
             roro="disconnect")),
        D("drives", "USB storage offered to sessions and tools.",
          b("readOnly", "0", "Offer the drives read-only.", roro="1"),
          s("mountPoint", "/media", "Folder where drives appear."),
          b("showInSessions", "1", "Announce new drives to running sessions.")),
        comp="cda")


def screensaver():
    return D(
        "screensaver", "What the screen shows when the client is idle, and locking it.",
        b("enabled", "1", "Start the screen saver when the client is idle.", fav=True,
          fr="Démarrer l'économiseur d'écran.", de="Bildschirmschoner starten."),
        n("timeout", "10", "Minutes of inactivity before the screen saver starts.", 1, 240, fav=True),
        ch("mode", "blank|logo|clock|slideshow", "logo", "What the screen saver shows.",
           rx_at={"4.3.0": "(blank|logo|clock|slideshow)"}, roro="blank"),
        b("lock", "0", "Lock the screen when the screen saver starts.", roro="1",
          roro_desc="Lock the screen when the screen saver starts. Locked clients always lock it."),
        n("lockGrace", "5", "Seconds after the start during which a movement unlocks without a password.", 0, 60),
        b("dimFirst", "1", "Dim the screen shortly before the screen saver starts."),
        n("dimSeconds", "30", "Seconds of dimming before the screen saver starts.", 5, 300, since="4.1.0"),
        ch("unlockWith", "user|admin", "user", "Password that unlocks the screen.", since="4.2.0"),
        s("text", "", "Text shown by the logo and clock modes.", since="4.1.1"),
        D("slideshow", "Pictures shown by the slideshow mode.",
          s("folder", "", "Folder or address that holds the pictures."),
          n("interval", "10", "Seconds each picture is shown.", 2, 600),
          b("shuffle", "0", "Show the pictures in random order."),
          since="4.3.0"),
        comp="screensaver")
