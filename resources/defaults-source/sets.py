"""The built-in default sets: which components each OS version loads, in
which order, and which set serves which version."""

V4_0 = ["lmtc-mouse", "entries", "lmtc-network-mgr", "time", "lmtc-printer-mapping-mgr",
        "keyboard", "i18n", "users", "network", "Display", "SystemInfo", "zero-login",
        "ConnectionManager", "lmtc-usb-redirection", "xen", "auto-update", "view",
        "rdesktop", "USB", "lmtc-mixer", "screensaver"]

V4_1_0 = ["view", "zero-login", "lmtc-network-mgr", "auto-update", "lmtc-mouse",
          "printer-mapping-mgr", "printers", "users", "ConnectionManager", "entries", "i18n",
          "network", "rdesktop", "lmtc-ipeak-mgr", "lmtc-usb-redirection",
          "lmtc-network-mgr-status", "lmtc-mixer", "keyboard", "xen", "SystemInfo",
          "screensaver", "Display", "lmtc-serial-mgr", "USB", "time"]

V4_1_1 = ["auto-update", "ConnectionManager", "Display", "entries", "freerdp", "lmdmagent",
          "lmtc-cert-mgr", "lmtc-ipeak-mgr", "lmtc-mixer", "lmtc-mouse", "lmtc-network-mgr",
          "lmtc-network-mgr-status", "i18n", "keyboard", "logging", "network",
          "printer-mapping-mgr", "printers", "screensaver", "SystemInfo", "time", "USB",
          "users", "view", "xen", "zero-login"]

V4_2_0 = ["auto-update", "ConnectionManager", "Display", "entries", "freerdp", "lmdmagent",
          "lmtc-cert-mgr", "lmtc-ipeak-mgr", "lmtc-mixer", "lmtc-mouse", "lmtc-network-mgr",
          "lmtc-network-mgr-status", "lmtc-serial-mgr", "i18n", "keyboard", "logging",
          "network", "printer-mapping-mgr", "printers", "screensaver", "security",
          "shortcuts", "SystemInfo", "time", "USB", "users", "view", "vncshadow", "xen",
          "zero-login"]

V4_3 = ["auto-update", "ConnectionManager", "Display", "entries", "firefox", "freerdp", "lmdm",
        "lmtc-cert-mgr", "lmtc-ipeak-mgr", "lmtc-mixer", "lmtc-mouse", "lmtc-network-mgr",
        "lmtc-network-mgr-status", "lmtc-serial-mgr", "lmtc-task-mgr", "i18n", "keyboard",
        "logging", "network", "printer-mapping-mgr", "printers", "screensaver", "security",
        "shortcuts", "SystemInfo", "time", "USB", "users", "view", "vncshadow", "xen",
        "zero-login"]

V5_0 = ["auto-update", "background", "cda", "config-wizard", "ConnectionManager", "custom",
        "DHCP", "Display", "entries", "firefox", "freerdp", "lmtc-cert-mgr", "lmtc-dashboard",
        "lmtc-ipeak-mgr", "lmtc-mixer", "lmtc-mouse", "lmtc-network-mgr",
        "lmtc-network-mgr-status", "lmtc-serial-mgr", "lmtc-task-mgr", "i18n", "keyboard",
        "logging", "network", "SCIM", "screensaver", "security", "shortcuts", "sshd", "ssh",
        "SystemInfo", "termx", "telnet", "time", "touchscreen", "USB", "usb-update", "users",
        "view", "vncshadow", "xdmcp", "xen"]

# Set name -> (the OS version whose state of the registry it carries,
# components in load order, components embedded but never loaded).
SETS = {
    "v9135z": ("4.0.0", V4_0, []),
    "v9165z": ("4.0.1", V4_0 + ["lmtc-serial-mgr"], []),
    "pivotclient410": ("4.1.0", V4_1_0, []),
    "pivotclient411": ("4.1.1", V4_1_1, []),
    "pivotclient412": ("4.1.2", V4_1_1, []),
    "pivotclient420": ("4.2.0", V4_2_0, []),
    "pivotclient430": ("4.3.0", V4_3, []),
    # 4.3.2 is a maintenance release of 4.3.1 and loads the same set.
    "pivotclient431": ("4.3.1", V4_3, []),
    "pivotclient440": ("4.4.0", V4_3, []),
    # The Bluetooth stack ships with 5.0.0 but is not enabled yet.
    "tessera500": ("5.0.0", V5_0, ["bluetooth"]),
}

# The OS versions each set serves, for the documentation and the checks.
SERVES = {name: [version] for name, (version, _, _) in SETS.items()}
SERVES["pivotclient431"] = ["4.3.1", "4.3.2"]
