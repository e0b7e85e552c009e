"""The client's own settings: network, display, input devices, time,
languages, accounts, sound, power and serial ports."""

from model import D, b, ch, char, crypt, date, f, gone, ip4, ip6, ipa, n, rc4, s, uuid_list, range_rx

PORT = range_rx(1, 65535)
MAC = "([0-9A-Fa-f]{2}:){5}[0-9A-Fa-f]{2}|"
TIME_OF_DAY = "([01][0-9]|2[0-3]):[0-5][0-9]"
COLOR = "#[0-9A-Fa-f]{6}"


# ------------------------------------------------------------------ network

def ipv4_settings(metric):
    return D("ipv4", "IPv4 settings used when the method is static.",
             ip4("address", "", "IPv4 address of the interface.", fav=metric == 100),
             ip4("netmask", "255.255.255.0", "Network mask of the interface."),
             ip4("gateway", "", "Default gateway reached through this interface. Empty for none."),
             n("metric", str(metric), "Route priority of the interface; the lowest metric wins.", 0, 9999,
               since="4.1.0"))


def ipv6_settings():
    return D("ipv6", "IPv6 settings of the interface.",
             ch("method", "auto|dhcp|static|off", "auto",
                "How the interface gets its IPv6 address: router advertisements, DHCPv6, the address below, or not at all."),
             ip6("address", "", "Static IPv6 address of the interface."),
             n("prefixLength", "64", "Prefix length of the static IPv6 address.", 1, 128),
             ip6("gateway", "", "IPv6 default gateway. Empty uses the router advertisements."),
             b("privacyExtensions", "1", "Use temporary addresses so that the client cannot be tracked by its address.",
               since="4.4.0"),
             since="4.3.0")


def ieee8021x_settings():
    return D("auth", "Port-based network authentication (802.1X).",
             ch("method", "none|peap|tls|ttls", "none", "Authentication method asked by the switch or access point."),
             s("identity", "", "Identity presented to the authentication server."),
             s("anonymousIdentity", "", "Outer identity sent before the encrypted tunnel is up."),
             rc4("password", "Password of the identity, stored enciphered."),
             s("caCertificate", "", "Name of the trusted certificate authority in the certificate store."),
             s("clientCertificate", "", "Name of the client certificate used by the tls method.", since="4.3.0"),
             since="4.2.0")


def dhcp_client(**kw):
    return D("dhcp", "What the interface takes from the DHCP answer.",
             s("hostname", "", "Host name sent with the request. Empty sends the client's host name."),
             s("clientId", "", "Client identifier sent with the request. Empty sends the MAC address."),
             n("timeout", "30", "Seconds to wait for an answer before the interface is given up.", 5, 300),
             b("useRoutes", "1", "Install the routes given by the server."),
             b("useDns", "1", "Use the name servers given by the server."),
             b("useNtp", "1", "Use the time servers given by the server."),
             **kw)


def static_routes(**kw):
    return uuid_list("routes", "Static routes through this interface.", "A route.",
                     ip4("destination", "", "Network reached by the route."),
                     ip4("netmask", "255.255.255.0", "Mask of that network."),
                     ip4("gateway", "", "Router that leads to it."),
                     n("metric", "0", "Priority of the route; the lowest wins.", 0, 9999),
                     **kw)


def interface(name, desc, metric, wired=True, **kw):
    return D(name, desc,
             b("enabled", "1" if name != "wwan0" else "0", "Bring the interface up at start-up."),
             ch("method", "none|dhcp|static", "dhcp",
                "How the interface gets its IPv4 address: not at all, from a DHCP server, or from the settings below.",
                fav=name == "eth0"),
             n("mtu", "1500", "Largest packet size on the link, in bytes.", 576, 9000),
             ipv4_settings(metric), ipv6_settings(), dhcp_client(), static_routes(since="4.1.0"),
             D("link", "Link layer of the interface.",
               ch("speed", "auto|10|100|1000", "auto", "Link speed in Mbit/s, or automatic negotiation.",
                  rx_at={"4.3.0": "(auto|10|100|1000|10000)"}),
               ch("duplex", "auto|half|full", "auto", "Duplex mode of the link."),
               b("wakeOnLan", "1", "Let a magic packet on this link start the client."),
               s("macAddress", "", "MAC address to use instead of the built-in one, such as 00:11:22:33:44:55.",
                 rx=MAC, since="4.1.1")) if wired else None,
             ieee8021x_settings() if name != "wwan0" else None,
             **kw)


def wireless():
    return interface(
        "wlan0", "The wireless network adapter.", 300, wired=False, since="4.1.1",
        fr="L'adaptateur réseau sans fil.", de="Der WLAN-Adapter.").add([
            ch("country", "auto|GB|US|FR|DE|ES|IT|NL|JP", "auto", "Regulatory country of the radio."),
            ch("band", "auto|2.4|5", "auto", "Frequency band in GHz.", since="4.3.0"),
            b("powerSave", "1", "Let the radio sleep between packets.", roro="0"),
            uuid_list("networks", "Known wireless networks, joined in the order of their priority.",
                      "A wireless network.",
                      s("ssid", "", "Name of the wireless network.", fav=True),
                      ch("security", "none|wep|wpa-psk|wpa2-psk|wpa-eap|wpa3-sae", "wpa2-psk",
                         "Security of the network.", rx_at={"5.0.0": "(none|wpa-psk|wpa2-psk|wpa-eap|wpa3-sae)"}),
                      rc4("passphrase", "Pre-shared key of the network, stored enciphered.", fav=True),
                      b("hidden", "0", "The network does not announce its name."),
                      n("priority", "0", "Networks with a higher priority are joined first.", 0, 100),
                      b("autoConnect", "1", "Join the network automatically when it is in range.")),
        ])


def mobile():
    return D("wwan0", "The mobile broadband modem.",
             b("enabled", "0", "Bring the modem up at start-up."),
             s("apn", "", "Access point name given by the mobile operator.", fav=True),
             rc4("pin", "PIN of the SIM card, stored enciphered."),
             s("username", "", "User name required by the operator, if any."),
             rc4("password", "Password required by the operator, stored enciphered."),
             b("roaming", "0", "Allow data connections on foreign networks.", roro="0"),
             ipv6_settings(),
             since="5.0.0")


def network():
    interfaces = D(
        "interfaces", "The network interfaces, one directory each.",
        interface("eth0", "The built-in wired network adapter.", 100,
                  fr="L'adaptateur réseau filaire intégré.", de="Der eingebaute kabelgebundene Netzwerkadapter."),
        interface("eth1", "The second wired network adapter, on models that have one.", 200),
        wireless(), mobile(),
        comp="lmtc-network-mgr")
    vpn = D(
        "vpn", "Virtual private networks that join the client to the company network from outside.",
        b("allowUserTunnels", "0", "Let the user add tunnels.", roro="0"),
        b("blockWithoutTunnel", "0", "Block all traffic while no tunnel is up.", roro="1"),
        uuid_list("tunnels", "The tunnels, one directory each.", "A tunnel.",
                  s("label", "", "Name of the tunnel."),
                  ch("type", "ipsec|ssl|l2tp", "ipsec", "Kind of tunnel."),
                  s("server", "", "Name or address of the tunnel server.", fav=True),
                  s("username", "", "User name on the tunnel server."),
                  rc4("password", "Password on the tunnel server, stored enciphered."),
                  rc4("presharedKey", "Shared secret of the tunnel, stored enciphered."),
                  b("autoConnect", "0", "Bring the tunnel up at start-up."),
                  b("routeAll", "1", "Send all traffic through the tunnel."),
                  n("mtu", "1400", "Largest packet size inside the tunnel, in bytes.", 576, 1500),
                  n("keepAlive", "25", "Seconds between keep-alive packets. 0 sends none.", 0, 3600),
                  ipa("dns", "", "Name server used while the tunnel is up. Empty keeps the usual ones.")),
        since="5.0.0", comp="lmtc-network-mgr")
    return D(
        "Network", "Network identity, addresses, name resolution and proxy.",
        s("hostname", "", "Name of the client on the network. Empty builds one from the prefix and the MAC address.",
          fav=True, fr="Nom du client sur le réseau.", de="Name des Clients im Netzwerk."),
        s("hostnamePrefix", "TC-", "Text put before the MAC address when the host name is built.", since="4.1.0"),
        s("domain", "", "DNS domain of the client. Empty takes the one given by DHCP."),
        b("waitForNetwork", "1", "Wait for a network address before starting the connections.",
          since="4.1.1", roro="1"),
        n("waitTimeout", "30", "Seconds to wait for a network address.", 0, 300, since="4.1.1", at={"4.1.2": "60"}),
        D("dns", "Name resolution.",
          b("useDhcp", "1", "Use the name servers given by DHCP."),
          ipa("server1", "", "First name server, IPv4 or IPv6."),
          ipa("server2", "", "Second name server, IPv4 or IPv6."),
          ipa("server3", "", "Third name server, IPv4 or IPv6.", since="4.2.0"),
          s("searchDomains", "", "Domains tried after a short name, separated by spaces."),
          ip6("ipv6Server", "", "Name server reached over IPv6 only.", since="4.3.0", until="5.0.0")),
        D("proxy", "The web proxy used by the browser and the update service.",
          ch("mode", "none|manual|auto", "none", "Whether to use a proxy: none, the address below, or a configuration script.",
             fav=True),
          s("server", "", "Name or address of the proxy."),
          n("port", "3128", "TCP port of the proxy.", rx=PORT),
          s("exceptions", "localhost,127.0.0.1", "Hosts reached without the proxy, separated by commas."),
          s("username", "", "User name for the proxy, if it asks for one.", since="4.1.1"),
          rc4("password", "Password for the proxy, stored enciphered.", since="4.1.1"),
          s("autoConfigUrl", "", "Address of the proxy configuration script used by the auto mode.", since="4.2.0"),
          comp="network"),
        uuid_list("hosts", "Host names resolved locally, before any name server.", "A host name and its address.",
                  s("name", "", "Host name, with or without domain."),
                  ipa("address", "", "Address of the host, IPv4 or IPv6.")),
        D("snmp", "The SNMP agent, through which monitoring tools read the client's state.",
          b("enabled", "0", "Run the SNMP agent.", roro="0"),
          ch("version", "v1|v2c|v3", "v2c", "Protocol version the agent answers."),
          rc4("community", "Community name that grants read access, stored enciphered."),
          s("location", "", "Location reported by the agent. Empty reports the one in SystemInfo."),
          ipa("trapServer", "", "Address to which the agent sends its alerts. Empty sends none."),
          n("trapPort", "162", "Port of the alert receiver.", rx=PORT),
          until="5.0.0"),
        D("ipv6", "IPv6 on the client as a whole.",
          b("enabled", "0", "Use IPv6 besides IPv4.", at={"4.4.0": "1"}),
          b("preferIpv6", "0", "Try IPv6 addresses before IPv4 ones when a name has both.", since="4.4.0"),
          since="4.3.0"),
        D("advanced", "Network settings for specialists.",
          b("tcpTimestamps", "1", "Use TCP timestamps."),
          n("arpTimeout", "60", "Seconds an address resolution stays cached.", 1, 3600),
          b("ipForwarding", "0", "Route packets between interfaces.", roro="0"),
          since="4.2.0", fav=False),
        interfaces, vpn,
        D("status", "The network indicator in the task bar.",
          b("showIcon", "1", "Show the network indicator.", roro="0"),
          b("notifyLinkChange", "1", "Announce when a cable is plugged or unplugged."),
          b("showSignalStrength", "1", "Show the strength of the wireless signal.", since="4.1.1"),
          b("allowUserDisconnect", "0", "Let the user switch interfaces off from the indicator.", roro="0",
            only="standard", since="4.2.0"),
          comp="lmtc-network-mgr-status", since="4.1.0"),
        comp="network",
        fr="Identité réseau, adresses, résolution de noms et proxy.",
        de="Netzwerkidentität, Adressen, Namensauflösung und Proxy.")


def dhcp():
    return D(
        "DHCP", "What the client asks from the DHCP server and how it uses the answer.",
        b("sendHostname", "1", "Send the client's host name with the request."),
        b("updateHostname", "0", "Take the host name offered by the server."),
        s("vendorClass", "Tessera", "Vendor class identifier sent with the request (option 60)."),
        ch("clientId", "mac|duid", "mac", "What identifies the client to the server: its MAC address or a DUID."),
        s("requestOptions", "1,3,6,12,15,28,42,43", "DHCP options asked from the server, separated by commas.",
          rx="[0-9]{1,3}(,[0-9]{1,3})*"),
        n("managementOption", "162", "Option that carries the management server address.", 128, 254),
        n("updateOption", "163", "Option that carries the update server address.", 128, 254),
        n("timeout", "30", "Seconds to wait for an answer.", 5, 300),
        n("retries", "3", "Requests sent before the interface is given up.", 1, 20),
        uuid_list("vendorOptions", "Further options sent with every request.", "An option.",
                  n("code", "224", "Option number.", 1, 254),
                  s("value", "", "Option value as text.")),
        D("ipv6", "DHCPv6.",
          b("enabled", "1", "Ask a DHCPv6 server when the router says so."),
          b("requestPrefix", "0", "Ask for a delegated prefix."),
          b("informationOnly", "0", "Ask only for name servers and options, not for an address.")),
        b("rapidCommit", "0", "Accept an address without the usual four-message exchange."),
        comp="DHCP")


# ------------------------------------------------------------------ display

def output(number, **kw):
    return D("output%d" % number, "Screen connected to display output %d." % number,
             b("enabled", "1", "Use this output."),
             s("resolution", "auto", "Resolution of this screen as WIDTHxHEIGHT, or auto for the preferred one.",
               rx="auto|[0-9]{3,4}x[0-9]{3,4}"),
             n("refreshRate", "60", "Refresh rate in Hz.", 24, 240),
             ch("rotation", "normal|left|right|inverted", "normal", "Rotation of the picture."),
             ch("position", "left-of|right-of|above|below|same-as", "right-of" if number > 1 else "left-of",
                "Place of this screen relative to the previous output."),
             ch("connector", "auto|vga|dvi|hdmi|displayport", "auto", "Kind of cable, when the output cannot tell."),
             b("ignoreEdid", "0", "Ignore what the screen reports about itself."),
             f("brightness", "1.0", "Brightness factor applied by the graphics card.", since="4.3.0"),
             b("primary", "1" if number == 1 else "0", "This screen holds the task bar.", since="4.2.0"),
             f("scale", "1.0", "Scale factor of the desktop on this screen, such as 1.5 for dense screens.",
               since="5.0.0"),
             **kw)


def display():
    return D(
        "Display", "Screens, resolution, colour depth and energy saving.",
        s("resolution", "auto", "Resolution of the screen as WIDTHxHEIGHT, such as 1920x1080, or auto for the "
          "screen's preferred one.", rx="auto|[0-9]{3,4}x[0-9]{3,4}", fav=True,
          fr="Résolution de l'écran, ou auto.", de="Bildschirmauflösung, oder auto."),
        n("refreshRate", "60", "Refresh rate in Hz.", 24, 240, fav=True),
        ch("colorDepth", "16|24", "24", "Colour depth in bits per pixel.", vtype="number"),
        ch("rotation", "normal|left|right|inverted", "normal", "Rotation of the picture."),
        n("dpi", "96", "Dots per inch used to size fonts and icons.", 72, 300, since="4.2.0"),
        f("gamma", "1.0", "Gamma correction of the screen; above 1.0 lightens the mid-tones.", since="4.1.0"),
        b("showLogoAtBoot", "1", "Show the start-up logo.", roro="0"),
        D("multiMonitor", "Several screens on one client.",
          ch("mode", "clone|extend|single", "extend", "Show the same picture on every screen, one large desktop, or "
             "use the primary screen only.", fav=True),
          ch("primary", "1|2|3|4", "1", "Number of the output that holds the task bar.", vtype="number"),
          ch("layout", "horizontal|vertical", "horizontal", "How extended screens are placed.", since="4.1.0"),
          since="4.0.0"),
        D("outputs", "The display outputs, one directory each.",
          output(1), output(2), output(3, since="4.3.0"), output(4, since="4.3.0")),
        D("fonts", "How text is drawn on the screen.",
          b("antialias", "1", "Smooth the edges of the characters."),
          ch("hinting", "none|slight|medium|full", "slight", "How strongly characters are fitted to the pixel grid."),
          ch("subpixel", "none|rgb|bgr|vrgb|vbgr", "rgb", "Order of the colour elements of the screen's pixels."),
          n("defaultSize", "10", "Size in points of the desktop font.", 6, 32, since="4.2.0")),
        D("power", "Energy saving of the screen.",
          b("enabled", "1", "Switch the screen to energy saving when the client is idle.", roro="1"),
          n("standby", "10", "Minutes of inactivity before standby. 0 never.", 0, 240),
          n("suspend", "15", "Minutes of inactivity before suspend. 0 never.", 0, 240),
          n("off", "20", "Minutes of inactivity before the screen is switched off. 0 never.", 0, 240,
            at={"4.3.0": "30"})),
        D("splash", "The picture shown while the client starts.",
          b("show", "1", "Show the start-up picture.", roro="0"),
          s("image", "", "Path of a picture that replaces the maker's logo."),
          b("progressBar", "1", "Show the progress of the start-up.")),
        D("nightLight", "Warmer colours in the evening.",
          b("enabled", "0", "Warm the colours between the times below."),
          n("temperature", "4500", "Colour temperature in kelvins at night.", 2500, 6500),
          s("from", "20:00", "Time the warm colours begin, as HH:MM.", rx=TIME_OF_DAY),
          s("to", "07:00", "Time the warm colours end, as HH:MM.", rx=TIME_OF_DAY),
          since="5.0.0"),
        uuid_list("modes", "Video modes for screens that do not report their own.", "A video mode.",
                  n("width", "1024", "Width in pixels.", 320, 8192),
                  n("height", "768", "Height in pixels.", 240, 8192),
                  n("refreshRate", "60", "Refresh rate in Hz.", 24, 240),
                  s("modeline", "", "Timing line of the mode, for screens that need exact timings."),
                  fav=False),
        uuid_list("Profiles", "Named display settings that the user can switch between.", "A display profile.",
                  s("label", "", "Name of the profile shown to the user."),
                  s("resolution", "auto", "Resolution as WIDTHxHEIGHT, or auto.", rx="auto|[0-9]{3,4}x[0-9]{3,4}"),
                  n("refreshRate", "60", "Refresh rate in Hz.", 24, 240),
                  ch("rotation", "normal|left|right|inverted", "normal", "Rotation of the picture."),
                  ch("multiMonitorMode", "clone|extend|single", "extend", "Use of several screens."),
                  b("applyAtLogon", "0", "Switch to this profile when a user logs on."),
                  since="4.2.0"),
        D("graphics", "Graphics driver settings for specialists.",
          ch("driver", "auto|vesa|fbdev|modesetting", "auto", "Graphics driver. auto chooses the one for the hardware.",
             rx_at={"5.0.0": "(auto|modesetting|fbdev)"}),
          b("acceleration", "1", "Use the graphics hardware to draw."),
          b("directRendering", "1", "Let programs draw with the graphics hardware directly.", since="4.1.0"),
          b("tearFree", "0", "Draw without tearing, at the cost of some speed.", since="4.3.1"),
          s("extraOptions", "", "Further driver options, one Option line each, for support use."),
          gone("useShadowFramebuffer", "Drew through a copy of the screen. Replaced by acceleration.",
               since="4.2.0"),
          fav=False),
        comp="Display",
        fr="Écrans, résolution, profondeur de couleur et économie d'énergie.",
        de="Bildschirme, Auflösung, Farbtiefe und Energiesparen.")


def background():
    return D(
        "background", "The desktop background.",
        ch("mode", "color|image|logo", "logo", "What fills the desktop: a colour, a picture or the maker's logo.",
           roro="color"),
        s("image", "", "Path or address of the background picture."),
        ch("layout", "center|tile|stretch|zoom", "zoom", "How the picture fills the desktop."),
        s("color", "#1F3A5C", "Background colour as #RRGGBB.", rx=COLOR),
        b("showHostname", "0", "Write the client's host name on the background."),
        n("logoSize", "20", "Height of the logo in percent of the screen height.", 5, 80),
        ch("textPosition", "top-left|top-right|bottom-left|bottom-right", "bottom-right",
           "Corner where the host name is written."),
        comp="background")


# ------------------------------------------------------------------ input devices

def mouse():
    return D(
        "Mouse", "The mouse and other pointing devices.",
        f("acceleration", "2.0", "Pointer acceleration factor; 1.0 moves the pointer as fast as the hand.", fav=True,
          fr="Facteur d'accélération du pointeur.", de="Beschleunigungsfaktor des Mauszeigers."),
        n("threshold", "4", "Pixels the pointer moves before acceleration starts.", 1, 100),
        b("leftHanded", "0", "Swap the left and right buttons.", fav=True),
        n("doubleClickTime", "400", "Milliseconds between the two clicks of a double click.", 100, 2000),
        n("wheelSpeed", "3", "Lines scrolled per wheel step.", 1, 10, since="4.1.0"),
        b("middleButtonEmulation", "0", "Press both buttons together to make a middle click."),
        b("locatePointer", "0", "Show where the pointer is when Ctrl is pressed."),
        n("dragThreshold", "8", "Pixels the pointer moves with a button held before a drag starts.", 1, 50),
        b("wheelEnabled", "1", "Use the mouse wheel."),
        ch("cursorTheme", "default|white|black|large", "default", "Look of the pointer.", since="4.2.0"),
        n("cursorSize", "24", "Size of the pointer in pixels.", rx="(16|24|32|48)", since="4.3.0"),
        b("naturalScroll", "0", "Scroll the content, not the view, in the wheel's direction.", since="5.0.0"),
        b("hideWhenIdle", "0", "Hide the pointer after some seconds without movement.", roro="1", since="4.2.0"),
        D("touchpad", "The touchpad of portable models.",
          b("tapToClick", "1", "A tap counts as a click."),
          b("twoFingerScroll", "1", "Scroll with two fingers."),
          b("disableWhileTyping", "1", "Ignore the touchpad while keys are pressed."),
          f("speed", "1.0", "Speed factor of the touchpad."),
          since="4.3.0"),
        comp="lmtc-mouse")


def keyboard():
    layouts = "us|gb|fr|de|es|it|be|ch|nl|pt|se|no|dk|fi|jp"
    return D(
        "keyboard", "Keyboard layout, repeat and global key combinations.",
        ch("layout", layouts, "us", "Keyboard layout.", fav=True,
           rx_at={"4.2.0": "(" + layouts + "|pl|cz|hu|tr|ru)"},
           fr="Disposition du clavier.", de="Tastaturbelegung."),
        s("variant", "", "Variant of the layout, such as dvorak or nodeadkeys. Empty for the basic one."),
        b("capsLockBeep", "0", "Beep when Caps Lock is switched on."),
        b("repeat", "1", "Let held keys repeat."),
        b("allowUserChange", "1", "Let the user change the layout.", roro="0"),
        ch("model", "pc101|pc104|pc105", "pc105", "Keyboard model."),
        n("repeatDelay", "500", "Milliseconds a key is held before it repeats.", 150, 2000),
        n("repeatRate", "30", "Repeated characters per second.", 1, 100),
        ch("numLock", "on|off|keep", "keep", "State of Num Lock at start-up.", at={"4.1.0": "on"}),
        ch("composeKey", "<None>|RightAlt|LeftWin|RightWin|Menu|CapsLock", "<None>",
           "Key that starts a compose sequence for accented characters; <None> for no compose key.",
           since="4.1.0"),
        s("secondLayout", "", "Second layout the user can switch to. Empty for none.", since="4.2.0"),
        ch("switchLayoutKeys", "alt_shift|ctrl_shift|win_space", "alt_shift",
           "Key combination that switches between the two layouts.", since="4.2.0"),
        D("hotkeys", "Global key combinations of the client.",
          b("ctrlAltDel", "1", "Ctrl+Alt+Del opens the client's log-off menu instead of reaching the session.",
            roro="0"),
          b("ctrlAltBackspace", "0", "Ctrl+Alt+Backspace restarts the graphical session."),
          s("lockScreen", "Ctrl+Alt+L", "Key combination that locks the screen.",
            rx=r"((Ctrl|Alt|Shift|Super)\+)*[A-Za-z0-9]+|"),
          s("taskManager", "Ctrl+Shift+Escape", "Key combination that opens the task manager.",
            rx=r"((Ctrl|Alt|Shift|Super)\+)*[A-Za-z0-9]+|", since="4.3.0"),
          s("connectionManager", "Ctrl+Alt+Home", "Key combination that brings the connection manager to the front.",
            rx=r"((Ctrl|Alt|Shift|Super)\+)*[A-Za-z0-9]+|", since="4.1.0"),
          b("sysRq", "0", "Allow the kernel's magic SysRq keys.", fav=False),
          since="4.0.0"),
        D("accessibility", "Help for users who find some key combinations hard.",
          b("stickyKeys", "0", "Modifier keys stay pressed until the next key."),
          b("slowKeys", "0", "Keys must be held a moment before they count."),
          b("bounceKeys", "0", "Ignore quick repeated presses of the same key."),
          b("mouseKeys", "0", "Move the pointer with the numeric keypad."),
          since="4.1.0"),
        comp="keyboard")


def touchscreen():
    return D(
        "touchscreen", "Touch screens.",
        b("enabled", "1", "Use a touch screen when one is connected."),
        ch("rightClick", "none|longpress|twofinger", "longpress", "How a right click is made with a finger."),
        n("longPressDelay", "800", "Milliseconds of pressing that make a right click.", 200, 3000),
        b("followRotation", "1", "Turn the touch coordinates with the screen rotation."),
        b("palmRejection", "1", "Ignore large touches such as a resting palm."),
        n("doubleTapTime", "300", "Milliseconds between the two taps of a double tap.", 100, 1000),
        s("device", "", "Name of the touch device to use when several are connected. Empty uses the first one."),
        D("calibration", "Calibration of the touch coordinates.",
          n("minX", "0", "Raw value at the left edge.", 0, 65535),
          n("maxX", "4095", "Raw value at the right edge.", 0, 65535),
          n("minY", "0", "Raw value at the top edge.", 0, 65535),
          n("maxY", "4095", "Raw value at the bottom edge.", 0, 65535),
          b("swapXY", "0", "Swap the horizontal and vertical axes."),
          b("invertX", "0", "Mirror the horizontal axis."),
          b("invertY", "0", "Mirror the vertical axis.")),
        comp="touchscreen")


def input_methods():
    return D(
        "SCIM", "Input methods for languages written with many characters.",
        b("enabled", "0", "Start the input method framework."),
        ch("defaultEngine", "none|pinyin|zhuyin|anthy|hangul", "none", "Input method used first."),
        s("triggerKeys", "Ctrl+space", "Key combination that switches the input method on and off.",
          rx=r"((Ctrl|Alt|Shift|Super)\+)*[A-Za-z0-9]+|"),
        ch("toolbar", "always|auto|never", "auto", "When the input method toolbar is shown."),
        b("sharedState", "1", "Keep the input method on or off for all windows at once."),
        n("candidates", "9", "Candidates shown at once in the selection window.", 3, 10),
        n("fontSize", "12", "Font size of the selection window in points.", 8, 32),
        comp="SCIM")


# ------------------------------------------------------------------ time and languages

def time():
    return D(
        "time", "Time zone, clock and time servers.",
        s("timezone", "UTC", "Time zone of the client, such as Europe/Paris.", fav=True,
          rx="UTC|[A-Z][A-Za-z_]+(/[A-Z][A-Za-z_+-]+)+",
          fr="Fuseau horaire du client.", de="Zeitzone des Clients."),
        b("rtcIsUtc", "1", "The hardware clock keeps universal time."),
        b("allowUserChange", "1", "Let the user change the time zone.", roro="0"),
        D("ntp", "Setting the clock from time servers.",
          b("enabled", "1", "Set the clock from the time servers.", fav=True),
          b("useDhcp", "1", "Use the time servers given by DHCP."),
          s("server1", "", "First time server."),
          s("server2", "", "Second time server."),
          s("server3", "", "Third time server.", since="4.2.0"),
          n("interval", "1024", "Seconds between two queries.", 16, 65536, at={"4.3.0": "2048"}),
          b("burst", "0", "Send several queries at start-up to set the clock quickly.")),
        D("clock", "The clock in the task bar.",
          b("show", "1", "Show the clock.", roro="0"),
          b("format24h", "1", "Show the time on 24 hours."),
          b("showSeconds", "0", "Show the seconds."),
          b("showDate", "1", "Show the date beside the time.", since="4.1.0"),
          ch("dateFormat", "dd/mm/yyyy|mm/dd/yyyy|yyyy-mm-dd", "dd/mm/yyyy", "How the date is written.",
             since="4.1.0")),
        D("manual", "The clock when no time server answers.",
          date("date", "", "Date set at start-up when no time server answers, as YYYY-MM-DD. Empty keeps the "
               "hardware clock."),
          s("time", "", "Time of day set with the date above, as HH:MM.", rx=TIME_OF_DAY + "|")),
        comp="time")


def languages():
    return D(
        "i18n", "Language of the menus and regional formats.",
        ch("language", "en_US|en_GB|fr_FR|de_DE|es_ES|it_IT|nl_NL|pt_BR|ja_JP|zh_CN", "en_US",
           "Language of the client's menus and messages.", fav=True,
           rx_at={"4.2.0": "(en_US|en_GB|fr_FR|de_DE|es_ES|it_IT|nl_NL|pt_BR|ja_JP|zh_CN|pl_PL|sv_SE)"},
           fr="Langue des menus et des messages.", de="Sprache der Menüs und Meldungen."),
        s("locale", "", "Regional formats, such as fr_CH. Empty follows the language."),
        ch("fallbackLanguage", "en_US|en_GB", "en_US", "Language of the texts that the chosen language lacks."),
        D("formats", "How numbers and measures are written.",
          ch("units", "metric|imperial", "metric", "System of measurement."),
          ch("firstDayOfWeek", "monday|sunday|saturday", "monday", "First day of the week in calendars.",
             since="4.2.0"),
          char("decimalSeparator", ".", "Character between the whole and the decimal part of a number."),
          char("thousandsSeparator", ",", "Character that groups the digits of large numbers."),
          char("listSeparator", ";", "Character between the items of a list in exported data.", since="4.3.0")),
        comp="i18n")


# ------------------------------------------------------------------ accounts

def users():
    return D(
        "users", "Local accounts: the administrator and the user of the client.",
        D("admin", "The administrator account, which unlocks the client's settings.",
          s("name", "admin", "Name of the administrator account.", rx="[a-z_][a-z0-9_-]{0,31}"),
          crypt("password", "Hash of the administrator's password. Empty leaves the settings unlocked.", fav=True,
                fr="Empreinte du mot de passe administrateur.", de="Hash des Administratorkennworts.",
                roro_desc="Hash of the administrator's password. A locked client should always have one."),
          b("requirePassword", "1", "Ask the administrator password before the settings open."),
          n("settingsTimeout", "10", "Minutes after which the unlocked settings lock again.", 1, 120),
          n("lockAfterFailures", "5", "Wrong passwords accepted before the settings are locked for a while. "
            "0 for no limit.", 0, 20, since="4.1.0"),
          n("lockMinutes", "5", "Minutes the settings stay locked after too many wrong passwords.", 1, 1440,
            since="4.1.0"),
          date("passwordSet", "", "Date the administrator password was last changed.", since="4.3.0")),
        D("user", "The account the sessions run under.",
          s("name", "user", "Account name.", rx="[a-z_][a-z0-9_-]{0,31}"),
          n("uid", "1000", "Numeric account id.", 1000, 60000),
          rc4("password", "Password of the account, stored enciphered. Empty logs on without a password."),
          b("autoLogin", "1", "Log the account on at start-up.", roro="1"),
          b("allowSettings", "1", "Let the user open the client's settings without the administrator password.",
            roro="0", fav=True),
          b("allowShutdown", "1", "Let the user shut the client down."),
          b("allowReboot", "1", "Let the user restart the client."),
          n("sessionTimeout", "0", "Minutes of inactivity before the user is logged off. 0 never.", 0, 1440),
          s("language", "", "Language of this user's sessions. Empty follows the client's language."),
          s("homeDirectory", "/home/user", "Home directory of the account; kept in memory, lost at restart."),
          ch("shell", "restricted|full", "restricted", "Desktop offered to the user.", roro="restricted",
             since="4.2.0")),
        D("kiosk", "A second account for unattended kiosk use.",
          b("enabled", "0", "Offer the kiosk account at log-on."),
          s("name", "kiosk", "Account name of the kiosk user.", rx="[a-z_][a-z0-9_-]{0,31}"),
          n("idleLogoff", "300", "Seconds of inactivity before the kiosk session is restarted. 0 never.", 0, 86400),
          since="4.2.0", only="standard"),
        D("passwordPolicy", "Rules for the passwords that users choose.",
          n("minLength", "8", "Smallest number of characters.", 4, 64),
          b("requireDigits", "1", "Passwords must contain a digit."),
          b("requireMixedCase", "0", "Passwords must mix small and capital letters."),
          n("maxAgeDays", "0", "Days before a password must be changed. 0 never.", 0, 3650),
          since="4.3.0"),
        comp="users")


# ------------------------------------------------------------------ sound, power, serial

def audio():
    return D(
        "Audio", "Sound output and input.",
        n("volume", "75", "Output volume in percent.", 0, 100, fav=True,
          fr="Volume de sortie en pour cent.", de="Ausgangslautstärke in Prozent."),
        b("mute", "0", "Silence the output."),
        ch("output", "auto|speaker|headphones|hdmi|usb", "auto", "Device that plays the sound.",
           rx_at={"4.3.0": "(auto|speaker|headphones|hdmi|displayport|usb)"}),
        n("balance", "50", "Left-right balance; 50 is the middle.", 0, 100, since="4.1.0"),
        b("systemSounds", "1", "Play the client's own sounds.", roro="0"),
        n("beepVolume", "50", "Volume of the warning beep in percent.", 0, 100),
        n("sampleRate", "48000", "Sample rate of the output in Hz.", rx="(44100|48000)", since="4.2.0"),
        D("devices", "Volume of each output device.",
          D("speaker", "The built-in speaker.",
            n("volume", "75", "Volume in percent.", 0, 100), b("mute", "0", "Silence this device.")),
          D("headphones", "Headphones on the front socket.",
            n("volume", "60", "Volume in percent.", 0, 100), b("mute", "0", "Silence this device."),
            b("muteSpeaker", "1", "Silence the speaker while headphones are plugged in.")),
          D("lineOut", "The line output at the back.",
            n("volume", "100", "Volume in percent.", 0, 100), b("mute", "0", "Silence this device.")),
          D("hdmi", "Sound sent to the screen over its cable.",
            n("volume", "100", "Volume in percent.", 0, 100), b("mute", "1", "Silence this device."),
            since="4.3.0")),
        D("microphone", "The microphone.",
          n("volume", "50", "Input volume in percent.", 0, 100),
          b("mute", "0", "Silence the microphone."),
          b("boost", "0", "Amplify a quiet microphone.", since="4.1.0")),
        b("showVolumeControl", "1", "Show the volume control in the task bar.", roro="0", since="4.1.0"),
        comp="lmtc-mixer")


def scheduled(name, desc, action, **kw):
    return D(name, desc,
             b("enabled", "0", "Carry out the %s on schedule." % action),
             s("time", "22:00" if action == "shutdown" else "07:00", "Time of day of the %s, as HH:MM." % action,
               rx=TIME_OF_DAY),
             s("days", "mon,tue,wed,thu,fri", "Days of the %s, separated by commas." % action,
               rx="(mon|tue|wed|thu|fri|sat|sun)(,(mon|tue|wed|thu|fri|sat|sun))*"),
             **kw)


def power():
    return D(
        "Power", "Power button, idle behaviour and scheduled start and stop.",
        ch("powerButton", "shutdown|reboot|suspend|ask|ignore", "ask", "What the power button does.",
           roro="shutdown", fav=True),
        ch("idleAction", "none|suspend|shutdown", "none", "What happens when the client stays idle.", since="4.1.1"),
        n("idleTimeout", "0", "Minutes of inactivity before the idle action. 0 never.", 0, 1440, since="4.1.1"),
        b("wakeOnLan", "1", "Let a network packet start the client."),
        ch("afterPowerLoss", "off|on|last", "last", "State of the client when mains power comes back.",
           since="4.2.0"),
        ch("cpuGovernor", "ondemand|performance|powersave", "ondemand", "How the processor speed follows the load.",
           since="4.2.0", fav=False),
        scheduled("shutdown", "Switching the client off at a fixed time.", "shutdown"),
        D("battery", "Battery of portable models.",
          n("lowLevel", "15", "Charge in percent at which the user is warned.", 5, 50),
          n("criticalLevel", "5", "Charge in percent at which the critical action is taken.", 1, 20),
          ch("criticalAction", "suspend|shutdown", "shutdown", "What happens at the critical charge."),
          b("showPercentage", "1", "Show the charge in the task bar."),
          since="5.0.0"),
        scheduled("wakeup", "Starting the client at a fixed time.", "start-up", since="4.3.0"),
        comp="lmtc-ipeak-mgr")


def serial_port(name, device, **kw):
    return D(name, "The serial port %s." % device,
             b("enabled", "1", "Use this port."),
             s("device", device, "Device file of the port."),
             n("baudRate", "9600", "Speed in bits per second.",
               rx="(1200|2400|4800|9600|19200|38400|57600|115200)"),
             n("dataBits", "8", "Data bits per character.", rx="(5|6|7|8)"),
             ch("parity", "none|even|odd|mark|space", "none", "Parity bit."),
             n("stopBits", "1", "Stop bits per character.", rx="(1|2)"),
             ch("flowControl", "none|hardware|software", "none", "Flow control."),
             b("mapToSessions", "1", "Make the port available inside remote sessions."),
             **kw)


def serial():
    return D(
        "Serial", "Serial ports and their use in sessions.",
        serial_port("ttyS0", "/dev/ttyS0"),
        serial_port("ttyS1", "/dev/ttyS1"),
        serial_port("ttyUSB0", "/dev/ttyUSB0", since="4.2.0"),
        serial_port("ttyUSB1", "/dev/ttyUSB1", since="4.3.0"),
        comp="lmtc-serial-mgr")
