"""root/ConnectionType and root/ConnectionManager: the remote sessions,
browsers and local sessions the client can start."""

from model import D, b, ch, char, date, f, gone, ip4, n, rc4, s, uid, uuid_list, range_rx

PORT = range_rx(1, 65535)
ZERO_CLIENT_TYPES = ("xen", "freerdp", "view", "firefox")


def window_settings(**kw):
    return D("window", "How the session window is placed on the screen.",
             b("fullscreen", "1", "Start the session full screen. When 0 the window size below applies."),
             n("width", "1024", "Window width in pixels when the session is not full screen.", 320, 8192),
             n("height", "768", "Window height in pixels when the session is not full screen.", 240, 8192),
             ch("monitor", "all|primary|1|2|3|4", "primary",
                "Screen that shows the session: all screens, the primary one, or a screen by number."),
             b("decorations", "1", "Show the window title bar and borders when not full screen.", roro="0"),
             b("keepOnTop", "0", "Keep the session window above every other window.", since="4.3.0"),
             f("scale", "1.0", "Zoom factor of the session picture; 1.0 shows it pixel for pixel.", since="4.2.0"),
             b("smartSizing", "0", "Shrink the session picture to fit a window smaller than the session.",
               since="4.1.1"),
             **kw)


def login_settings(domain=True, **kw):
    return D("login", "The credentials presented to the server.",
             s("username", "", "User name sent to the server. Empty asks the user at connection time.", fav=True),
             rc4("password", "Password sent to the server, stored enciphered. Empty asks the user at connection time."),
             s("domain", "", "Logon domain of the user. Empty uses the server's default domain.") if domain else None,
             b("savePassword", "0", "Let the user store the password typed at connection time.", roro="0",
               since="4.1.1"),
             b("passThrough", "0",
               "Reuse the credentials typed at the client's own logon instead of asking again.", since="4.2.0"),
             **kw)


def reconnect_settings(**kw):
    return D("reconnect", "What happens when the session ends or the link breaks.",
             b("autoReconnect", "0", "Reconnect automatically when the session is lost.", roro="1"),
             n("delay", "5", "Seconds to wait before reconnecting.", 0, 3600),
             n("attempts", "3", "Number of reconnection attempts before giving up. 0 tries for ever.", 0, 100,
               since="4.2.0"),
             ch("onExit", "none|restart|logoff|shutdown", "none",
                "Action taken when the user closes the session: nothing, start it again, log off the client or shut it down.",
                roro="restart", since="4.1.1"),
             **kw)


def session_settings(**kw):
    return D("session", "Limits placed on the running session.",
             n("idleTimeout", "0", "Minutes without input before the session is closed. 0 never.", 0, 1440),
             n("maxDuration", "0", "Minutes after which the session is closed. 0 never.", 0, 10080),
             n("warnBefore", "5", "Minutes of warning given before a limit closes the session.", 0, 60),
             b("lockOnIdle", "0", "Lock the screen instead of closing the session when idle.", since="4.2.0"),
             **kw)


def keyboard_settings(**kw):
    return D("keyboard", "Keyboard handling inside the session.",
             b("grabKeys", "1", "Send key combinations such as Alt+Tab to the session rather than the client."),
             b("syncNumLock", "1", "Copy the client's Num Lock state into the session."),
             ch("layout", "client|server", "client", "Keyboard layout used: the client's or the server's."),
             **kw)


def scripts_settings(**kw):
    return D("scripts", "Commands the client runs around the session.",
             s("before", "", "Command run before the session starts."),
             s("after", "", "Command run after the session ends."),
             n("timeout", "30", "Seconds the command before the session may take.", 0, 600),
             b("abortOnFailure", "0", "Do not start the session when the command before it fails."),
             **kw)


def entry_common(window=True, login=True, domain=True):
    """The settings every connection has, whatever its type."""
    return [
        s("label", "", "Name of the connection, shown in the connection manager, the menu and on the desktop.",
          fav=True),
        b("autostart", "0", "Start this connection when the client starts.", roro="1"),
        b("showOnDesktop", "1", "Show an icon for this connection on the desktop.", roro="0"),
        b("showInMenu", "1", "List this connection in the start menu."),
        s("menuFolder", "", "Start-menu folder that holds the connection. Empty puts it at the top level.",
          since="4.3.0"),
        n("sortOrder", "100", "Position of the connection in lists; lower numbers come first.", 0, 9999),
        s("hotkey", "", "Key combination that starts the connection, such as Ctrl+Alt+F1. Empty for none.",
          since="4.2.0", rx=r"((Ctrl|Alt|Shift|Super)\+)*[A-Za-z0-9]+|"),
        n("launchDelay", "0", "Seconds to wait after start-up before an automatic start.", 0, 600, since="4.3.0"),
        b("allowUserEdit", "1", "Let the user change this connection in the connection manager.", roro="0"),
        uid("group", "", "Identifier of the connection group this connection is listed under. Empty for none.",
            since="5.0.0"),
        date("created", "", "Date the connection was created, as the connection manager shows it.", since="4.4.0"),
        s("description", "", "Longer text shown as the tooltip of the connection."),
        s("icon", "", "Path of a picture that replaces the icon of the connection type."),
        b("waitForNetwork", "1", "Start the connection only once the network is up."),
        window_settings() if window else None,
        session_settings(),
        keyboard_settings() if login else None,
        scripts_settings(),
        toolbar_settings(since="4.3.0") if window else None,
        login_settings(domain) if login else None,
        reconnect_settings(),
    ]


def connection_type(name, label, required, desc, entry, settings=(), server_setting=None,
                    server_setting_since=None, entry_desc=None, common=None, **kw):
    kw.setdefault("comp", "type:" + name)
    if name not in ZERO_CLIENT_TYPES:
        kw.setdefault("only", "standard")
    core = D("coreSettings", "What the connection manager needs to know about this connection type.",
             s("label", label, "Name of the connection type shown to the user."),
             ch("serverRequired", "required|optional|unused", required,
                "Whether a connection of this type needs a server: required, optional or unused."),
             s("serverSetting", server_setting or "",
               "Registry path of the setting that holds the server for every connection of this type.",
               since=server_setting_since)
             if server_setting else None,
             b("enabled", "1", "Offer this connection type. When 0 its connections are hidden and cannot start."),
             n("maxSessions", "0", "Number of sessions of this type that may run at once. 0 for no limit.", 0, 16,
               since="4.2.0"))
    return D(name, desc, core,
             D("settings", "Settings shared by every connection of this type.", *settings),
             uuid_list("connections", "The connections of this type, one directory each.",
                       entry_desc or "A connection of this type.",
                       *((common if common is not None else entry_common()) + list(entry))),
             **kw)


def redirection_settings(**kw):
    return D("redirection", "Local devices made available inside the session.",
             b("drives", "0", "Map the client's USB storage into the session.", roro="0"),
             b("printers", "1", "Map the client's printers into the session."),
             ch("audio", "local|remote|off", "local", "Where session sound plays: on the client, on the server, or nowhere."),
             b("microphone", "0", "Send the client's microphone into the session.", since="4.2.0"),
             b("smartcard", "0", "Pass the smart-card reader through to the session."),
             b("serial", "0", "Map the client's serial ports into the session."),
             b("clipboard", "1", "Share the clipboard between the session and the client.", roro="0"),
             b("usb", "0", "Redirect USB devices allowed by the USB policy into the session.", since="4.3.0"),
             b("webcam", "0", "Make the client's camera available inside the session.", since="5.0.0"),
             **kw)


def picture_settings(**kw):
    return D("picture", "Picture quality against bandwidth.",
             n("colorDepth", "24", "Colour depth in bits per pixel.", rx="(16|24|32)"),
             ch("quality", "low|medium|high|lossless", "high", "Compression of the picture."),
             n("frameRate", "30", "Largest number of frames per second.", 5, 60),
             b("hardwareDecoding", "1", "Decode the picture with the graphics hardware when it can.", since="4.2.0"),
             b("multimedia", "0", "Decode redirected video on the client.", since="4.3.0"),
             **kw)


def toolbar_settings(**kw):
    return D("toolbar", "The small bar that full-screen sessions show at the top of the screen.",
             b("show", "1", "Show the bar.", roro="0"),
             b("autoHide", "1", "Hide the bar until the pointer reaches the top edge."),
             ch("position", "top|bottom", "top", "Edge of the screen that holds the bar."),
             **kw)


def rdp_entry(legacy=False):
    return [
        s("server", "", "Name or address of the remote desktop server, optionally followed by :port.", fav=True),
        n("port", "3389", "TCP port of the remote desktop service.", rx=PORT),
        ch("colorDepth", "8|15|16|24|32", "16", "Colour depth of the session in bits per pixel.",
           at={"4.2.0": "24"} if not legacy else None, rx_at={"4.3.0": "(15|16|24|32)"} if not legacy else None),
        ch("security", "auto|rdp|tls|nla", "auto" if not legacy else "rdp",
           "Security layer negotiated with the server: automatic, classic, TLS or network-level authentication."),
        b("compression", "1", "Compress the session data; useful on slow links."),
        ch("keyboardLayout", "auto|en-us|en-gb|fr-fr|de-de|es-es|it-it", "auto",
           "Keyboard layout announced to the server; auto uses the client's own layout."),
        redirection_settings(),
        D("performance", "Visual effects traded against bandwidth.",
          b("wallpaper", "0", "Show the remote desktop wallpaper."),
          b("themes", "1", "Use the remote desktop's visual themes."),
          b("fontSmoothing", "1", "Smooth the edges of fonts.", since="4.1.1"),
          b("menuAnimations", "0", "Animate menus and windows."),
          b("fullWindowDrag", "0", "Show window contents while dragging.")),
        D("gateway", "A gateway that relays the session from outside the company network.",
          b("enabled", "0", "Connect through the gateway below."),
          s("server", "", "Name or address of the gateway."),
          s("username", "", "Gateway user name. Empty reuses the session user name."),
          rc4("password", "Gateway password, stored enciphered. Empty reuses the session password."),
          since="4.2.0") if not legacy else None,
        D("display", "How the remote desktop uses the client's screens.",
          b("allScreens", "1", "Spread the desktop over every screen."),
          n("scaling", "100", "Scaling of the remote desktop in percent.", rx="(100|125|150|175|200)"),
          b("dynamicResolution", "1", "Resize the remote desktop with the window."),
          since="5.0.0") if not legacy else None,
        D("authentication", "How the user is authenticated to the server.",
          b("kerberos", "0", "Use the Kerberos ticket of the client's own log-on."),
          b("smartcardLogon", "0", "Log on with the certificate of the smart card."),
          since="5.0.0") if not legacy else None,
        D("remoteApp", "Start one published program instead of a whole desktop.",
          s("program", "", "Alias or path of the published program. Empty opens a full desktop."),
          s("arguments", "", "Command-line arguments passed to the program."),
          since="4.3.0") if not legacy else None,
    ]


def rdp_settings(legacy=False):
    return [
        n("bitmapCacheSize", "1500" if not legacy else "1024",
          "Size in kilobytes of the bitmap cache kept between sessions.", 0, 32768),
        b("multimedia", "0", "Decode redirected video on the client.", since="4.3.0") if not legacy else None,
        b("ignoreCertificate", "0", "Accept server certificates that cannot be verified.", roro="0"),
        s("extraArguments", "", "Further command-line options for the remote desktop program, for support use."),
    ]


def hosted_desktop():
    return connection_type(
        "xen", "Hosted Desktop", "required",
        "Desktops and published programs delivered by a hosted-desktop site.",
        entry=[
            s("broker", "", "Address of the hosted-desktop site of this connection, such as "
              "https://desktops.example.com. From 5.0.0 on, empty uses the site of the type's settings.", fav=True),
            s("resource", "", "Name of the desktop or program to start. Empty lets the user choose.", fav=True),
            b("autoLaunchDesktop", "1", "Start the desktop at once when the site offers only one."),
            ch("audioQuality", "low|medium|high", "medium", "Quality of the session sound against bandwidth use.",
               at={"4.3.0": "high"}),
            b("keyboardPassthrough", "1", "Send special key combinations such as Alt+Tab to the session."),
            b("multiMonitor", "1", "Spread the session over every screen of the client.", since="4.1.0"),
            b("usb", "0", "Redirect the USB devices that the USB policy allows.", since="4.2.0"),
            f("zoom", "1.0", "Scale factor of the session picture; 1.0 shows it at its real size.", since="4.4.0"),
            s("clientName", "", "Name under which the client appears on the site. Empty uses the host name."),
            redirection_settings(), picture_settings(),
        ],
        settings=[
            s("broker", "", "Address of the hosted-desktop site that serves every hosted desktop whose own broker "
              "is empty.", fav=True, since="5.0.0"),
            b("useHttps", "1", "Talk to the site over HTTPS only."),
            n("port", "443", "TCP port of the site. Empty uses the usual port of the protocol.", rx=PORT,
              at={"4.1.0": ""}),
            ch("verifyCertificate", "none|warn|strict", "warn",
               "How a site certificate that cannot be verified is treated.", at={"4.3.0": "strict"},
               roro="strict"),
            b("logoffOnDisconnect", "0", "Log off from the site when the last session ends.", roro="1"),
            s("storeName", "", "Store of the site to use. Empty uses the site's default store."),
            n("refreshMinutes", "30", "Minutes between refreshes of the list of desktops and programs.", 1, 1440),
            b("desktopsOnly", "0", "Offer only desktops, not single programs.", roro="1"),
            b("showDesktopViewer", "1", "Show the toolbar of the desktop viewer at the top of the screen.",
              roro="0", since="4.2.0"),
            n("timeout", "30", "Seconds to wait for the site to answer.", 5, 600, since="4.1.1", at={"4.1.2": "60"}),
        ],
        server_setting="root/ConnectionType/xen/settings/broker", server_setting_since="5.0.0")


def virtual_desktop():
    return connection_type(
        "view", "Virtual Desktop", "required",
        "Virtual desktops handed out by a desktop broker.",
        entry=[
            s("broker", "", "Name or address of the desktop broker.", fav=True),
            s("desktop", "", "Desktop pool to open. Empty lets the user choose from the broker's list.", fav=True),
            ch("protocol", "display|rdp", "rdp", "Display protocol of the desktop.", at={"4.2.0": "display"}),
            b("autoConnectDesktop", "1", "Open the desktop at once when the broker offers only one."),
            ch("verifyCertificate", "none|warn|strict", "warn", "How a broker certificate that cannot be verified is treated.",
               roro="strict", at={"4.4.0": "strict"}),
            b("usb", "0", "Redirect the USB devices that the USB policy allows.", since="4.1.0"),
            b("multimedia", "0", "Let the client decode redirected video.", since="4.3.0"),
            n("brokerPort", "443", "TCP port of the broker.", rx=PORT),
            ch("displayLayout", "all|single|window", "all", "Screens used by the desktop.", since="4.4.0"),
            redirection_settings(), picture_settings(),
        ],
        settings=[
            s("defaultDomain", "", "Domain proposed at log-on for every virtual desktop."),
            s("domainList", "", "Domains offered at log-on, separated by commas. Empty asks the broker."),
            b("rememberUser", "1", "Remember the last user name typed.", roro="0"),
            b("allowSavePassword", "0", "Let the user store the password for the broker.", roro="0"),
            b("autoConnectBroker", "1", "Connect to the broker as soon as the connection starts."),
            b("logoffOnDisconnect", "0", "Log off from the broker when the desktop closes.", roro="1"),
            s("extraArguments", "", "Further command-line options for the desktop client, for support use.",
              since="4.2.0"),
        ])


def web_browser(name, label, **kw):
    return connection_type(
        name, label, "optional",
        "A full-screen web browser opened on a start page." if name == "firefox" else
        "The web browser of the first releases, opened on a start page.",
        entry=[
            s("address", "", "Start page of the browser. Empty opens the home page below.", fav=True),
            b("kiosk", "0", "Show the page alone, without toolbars or menus.", roro="1"),
            b("allowNavigation", "1", "Let the user leave the start page.", roro="0"),
            b("navigationBar", "1", "Show the navigation toolbar.", roro="0"),
            n("reloadInterval", "0", "Seconds between automatic reloads of the page. 0 never reloads.", 0, 86400,
              since="4.2.0"),
        ],
        settings=[
            s("homePage", "about:blank", "Page opened by the Home button and by connections without address."),
            n("zoomLevel", "100", "Zoom of the pages in percent.", rx="(50|75|90|100|110|125|150|200)", since="5.0.0"),
            b("smoothScrolling", "1", "Scroll pages smoothly.", since="5.0.0"),
            b("allowDownloads", "0", "Let the user save files from the web."),
            b("privateMode", "0", "Keep no history, cookies or cache between sessions.", roro="1", since="4.1.1"),
            ch("proxyMode", "none|system|manual|auto", "system", "Where the browser takes its proxy settings from."),
            s("proxyAutoConfig", "", "Address of the proxy auto-configuration script for the auto proxy mode.",
              since="4.2.0"),
            s("userAgent", "", "Text sent as the browser's identification. Empty keeps the built-in one.",
              since="4.3.0"),
            D("certificates", "Certificates of the web sites.",
              b("useSystemStore", "1", "Trust the certificate authorities installed on the client."),
              b("allowExceptions", "1", "Let the user accept a certificate that cannot be verified.", roro="0")),
            D("plugins", "Browser plugins.",
              b("pdf", "1", "Show PDF documents inside the browser."),
              b("media", "1", "Play audio and video inside the browser.")),
            uuid_list("bookmarks", "Bookmarks offered in the browser.", "A bookmark.",
                      s("label", "", "Name of the bookmark."),
                      s("url", "", "Address the bookmark opens."),
                      s("folder", "", "Bookmark folder. Empty for the top level."),
                      b("inToolbar", "0", "Show the bookmark in the toolbar.")),
            D("policies", "What web pages may do.",
              b("printing", "1", "Let pages be printed."),
              b("developerTools", "0", "Offer the developer tools.", roro="0"),
              b("popupBlocking", "1", "Block pop-up windows."),
              b("javascript", "1", "Run scripts in pages."),
              ch("autoplay", "allow|block|muted", "muted", "Whether media start playing by themselves."),
              b("spellCheck", "1", "Check spelling in text fields."),
              b("passwordManager", "0", "Offer to remember passwords.", roro="0"),
              b("formFill", "1", "Offer to fill in forms."),
              ch("notifications", "ask|allow|block", "block", "Whether pages may show notifications."),
              ch("location", "ask|allow|block", "block", "Whether pages may ask the location of the client."),
              ch("camera", "ask|allow|block", "ask", "Whether pages may use the camera."),
              ch("microphone", "ask|allow|block", "ask", "Whether pages may use the microphone."),
              since="4.4.0"),
            D("privacy", "Privacy of the browsing data.",
              b("clearOnExit", "0", "Delete history, cookies and cache when the browser closes.", roro="1"),
              b("doNotTrack", "0", "Ask web sites not to track the user."),
              ch("cookies", "all|session|none", "all", "Cookies accepted: all, only until the browser closes, or none."),
              since="5.0.0"),
        ],
        common=entry_common(login=False), **kw)


def remote_desktop():
    return connection_type("freerdp", "Remote Desktop", "required",
                           "Remote desktop sessions on terminal servers.",
                           entry=rdp_entry(), settings=rdp_settings(), since="4.1.1")


def remote_desktop_classic():
    return connection_type("rdesktop", "Remote Desktop (classic)", "required",
                           "Remote desktop sessions of the first releases.",
                           entry=rdp_entry(legacy=True), settings=rdp_settings(legacy=True), until="4.1.1")


def application_session():
    return connection_type(
        "ica", "Application Session", "required",
        "Sessions on an application server farm.",
        entry=[
            s("server", "", "Name or address of the application server.", fav=True),
            s("application", "", "Published application to start. Empty opens a full desktop."),
            ch("encryption", "basic|low|medium|high", "basic", "Encryption strength of the session."),
            b("compression", "1", "Compress the session data."),
            ch("audio", "high|medium|low|off", "medium", "Quality of the session sound."),
            n("colorDepth", "16", "Colour depth in bits per pixel.", rx="(8|16|24)"),
            redirection_settings(),
        ],
        settings=[
            s("browserAddress", "", "Address of the server that lists the farm's servers and applications."),
            b("mapDrives", "0", "Map the client's USB storage into every session."),
            s("clientName", "", "Name under which the client appears on the farm. Empty uses the host name."),
            ch("keyboardMapping", "client|server", "client", "Keyboard layout used in the sessions."),
            b("seamlessWindows", "1", "Show published programs in windows of their own."),
        ],
        until="4.2.0")


def application_portal():
    return connection_type(
        "pnagent", "Application Portal", "required",
        "Programs published on an application portal, each shown as its own connection.",
        entry=[
            s("application", "", "Name of the published program.", fav=True),
            s("folder", "", "Portal folder that holds the program."),
            b("seamless", "1", "Show the program in its own window rather than inside a desktop."),
            redirection_settings(),
        ],
        settings=[
            s("portalAddress", "", "Address of the application portal that publishes every program.", fav=True),
            n("refreshInterval", "60", "Minutes between refreshes of the program list.", 0, 1440),
            b("addToDesktop", "0", "Put an icon for every published program on the desktop."),
            ch("credentials", "ask|passthrough|saved", "ask", "Where the portal credentials come from."),
            s("menuFolder", "Applications", "Start-menu folder that holds the published programs."),
        ],
        server_setting="root/ConnectionType/pnagent/settings/portalAddress",
        entry_desc="A published program.",
        until="4.3.0")


def pixel_stream():
    return connection_type(
        "pixl", "Pixel Stream", "required",
        "Desktops streamed as compressed video from a streaming gateway.",
        entry=[
            s("stream", "", "Name of the stream to open on the gateway.", fav=True),
            f("quality", "0.75", "Picture quality against bandwidth, from 0.1 to 1.0.",
              rx=r"0\.[1-9][0-9]?|1\.0"),
            n("frameRate", "30", "Frames per second asked from the gateway.", 5, 60),
            ch("codec", "auto|h264|jpeg", "auto", "Video coding of the stream.", rx_at={"4.3.0": "(auto|h264|h265|jpeg)"}),
        ],
        settings=[
            s("gateway", "", "Address of the streaming gateway that serves every stream.", fav=True),
            n("port", "8443", "TCP port of the gateway.", rx=PORT),
            b("hardwareDecoding", "1", "Decode the video with the graphics hardware when it can."),
        ],
        server_setting="root/ConnectionType/pixl/settings/gateway",
        since="4.1.0", until="5.0.0")


def local_seat():
    return connection_type(
        "seat", "Local Session", "unused",
        "A session run on the client itself, without any server.",
        entry=[
            ch("mode", "desktop|kiosk", "desktop", "Kind of local session: a desktop or a single program."),
            s("program", "", "Program started by a kiosk session."),
            b("allowShell", "0", "Let the user open a command shell in the session."),
        ],
        settings=[
            s("allowedPrograms", "", "Programs a local session may start, separated by spaces. Empty allows all."),
            n("idleLogoff", "0", "Minutes without input before a local session ends. 0 never.", 0, 1440),
        ],
        common=entry_common(login=False),
        since="4.2.0")


def secure_shell():
    return connection_type(
        "ssh", "Secure Shell", "required",
        "Encrypted text sessions on a remote computer.",
        entry=[
            s("server", "", "Name or address of the remote computer.", fav=True),
            n("port", "22", "TCP port of the secure shell service.", rx=PORT),
            b("compression", "0", "Compress the session data."),
            b("x11Forwarding", "0", "Show remote graphical programs on the client's screen."),
            n("keepAlive", "60", "Seconds between keep-alive messages. 0 sends none.", 0, 3600),
            s("command", "", "Command run on the remote computer instead of a shell."),
            s("identityFile", "", "Private key used to log on. Empty uses the password."),
            terminal_settings(since="5.0.0"),
        ],
        settings=[
            ch("hostKeyCheck", "ask|yes|no", "ask", "What to do with the key of a computer met for the first time."),
            b("agentForwarding", "0", "Let the remote computer use the client's keys."),
            s("ciphers", "", "Ciphers allowed, separated by commas. Empty keeps the built-in list."),
            s("knownHosts", "", "Host keys trusted in advance, one per line, in the usual known-hosts form."),
        ],
        common=entry_common(domain=False),
        since="4.3.0")


def terminal_settings(**kw):
    return D("terminal", "How the text session looks.",
             s("font", "Monospace 11", "Font name and size of the terminal."),
             ch("colors", "light|dark|green", "light", "Colour scheme of the terminal."),
             n("scrollback", "1000", "Lines kept above the visible screen.", 0, 100000),
             char("wordSeparator", ";", "Character that ends a word when double-clicking text, besides spaces."),
             ch("cursorShape", "block|underline|bar", "block", "Shape of the text cursor."),
             b("cursorBlink", "1", "Make the text cursor blink."),
             ch("bell", "none|visual|sound", "visual", "What the terminal bell does."),
             ch("encoding", "utf-8|iso-8859-1|iso-8859-15", "utf-8", "Character encoding of the session."),
             n("columns", "80", "Columns of a new terminal window.", 40, 400),
             n("rows", "25", "Rows of a new terminal window.", 10, 200),
             **kw)


def telnet_type():
    return connection_type(
        "telnet", "Telnet", "required",
        "Unencrypted text sessions on hosts that offer nothing else.",
        entry=[
            s("server", "", "Name or address of the host.", fav=True),
            n("port", "23", "TCP port of the telnet service.", rx=PORT),
            ch("terminalType", "vt100|vt220|xterm|ansi", "vt100", "Terminal type announced to the host.",
               at={"5.0.0": "vt220"}),
            b("localEcho", "0", "Show typed characters locally instead of waiting for the host."),
            ch("backspace", "bs|del", "del", "Code sent by the Backspace key."),
            s("answerback", "", "Text sent when the host asks who is there."),
            terminal_settings(),
        ],
        common=entry_common(domain=False),
        until="4.1.0", back="5.0.0")


def terminal_emulator():
    return connection_type(
        "termx", "Terminal", "unused",
        "A terminal on the client itself, for support staff.",
        entry=[
            s("command", "/bin/sh", "Program started in the terminal."),
            b("loginShell", "1", "Start the program as a login shell."),
            terminal_settings(),
        ],
        settings=[b("allowRoot", "0", "Let the terminal run as the administrator."),
                  s("startDirectory", "/tmp", "Directory new terminals start in."),
                  s("allowedCommands", "", "Programs the terminal may start, separated by spaces. Empty allows all.")],
        common=entry_common(login=False),
        since="5.0.0")


def x_display():
    return connection_type(
        "xdmcp", "X Display Manager", "optional",
        "Graphical log-on to a UNIX host through its display manager.",
        entry=[
            s("server", "", "Host to query. Empty broadcasts and lists every host that answers.", fav=True),
            ch("queryMode", "direct|indirect|broadcast", "direct", "How the display manager is found."),
            n("port", "177", "UDP port of the display manager.", rx=PORT),
            n("colorDepth", "24", "Colour depth in bits per pixel.", rx="(16|24)"),
            n("keepAlive", "180", "Seconds between keep-alive messages to the display manager.", 0, 3600),
            b("chooser", "0", "Show the list of hosts that answered instead of connecting to the first."),
            n("displayNumber", "0", "Display number the client announces.", 0, 63),
        ],
        settings=[
            s("hostList", "", "Hosts offered in the chooser besides those that answer, separated by spaces."),
            ip4("broadcastAddress", "255.255.255.255", "Address the broadcast query is sent to."),
        ],
        common=entry_common(login=False),
        since="5.0.0")


def custom_command():
    return connection_type(
        "custom", "Custom Command", "unused",
        "Any program installed on the client, started like a connection.",
        entry=[
            s("command", "", "Command line to run.", fav=True),
            s("workingDirectory", "/tmp", "Directory the command starts in."),
            s("runAsUser", "", "Account that runs the command. Empty uses the session user."),
            s("environment", "", "Extra environment variables, as NAME=value pairs separated by spaces."),
        ],
        settings=[b("allowUserCommands", "0", "Let the user create custom commands.", roro="0")],
        common=entry_common(login=False),
        since="5.0.0")


def connection_types():
    return D("ConnectionType", "The kinds of connection the client can start, one directory per type.",
             hosted_desktop(), virtual_desktop(), remote_desktop(), remote_desktop_classic(),
             web_browser("iceweasel", "Web Browser (legacy)", until="4.2.0"),
             web_browser("firefox", "Web Browser", since="4.2.0"),
             application_session(), application_portal(), pixel_stream(), local_seat(),
             secure_shell(), telnet_type(), terminal_emulator(), x_display(),
             custom_command(),
             comp="ConnectionManager")


def connection_manager():
    return D(
        "ConnectionManager", "The connection manager: the window that lists and starts the connections.",
        s("defaultConnection", "",
          "Connection started when the client starts: a connection identifier, or a type and a label joined by a "
          "colon such as xen:Default Connection. Empty for none.", fav=True),
        b("showManager", "1", "Show the connection manager window at start-up.", roro="0", fav=True),
        b("allowUserConnections", "1", "Let the user create new connections.", roro="0"),
        b("allowDelete", "1", "Let the user delete connections.", roro="0", since="4.1.0"),
        b("confirmExit", "1", "Ask before closing a running session."),
        b("confirmDelete", "1", "Ask before deleting a connection."),
        ch("view", "icons|list|details", "icons", "How the connection manager lists the connections.",
           since="4.1.1"),
        n("startupDelay", "0", "Seconds to wait after start-up before starting the default connection.", 0, 300),
        ch("sortBy", "name|type|order", "name", "Order of the connections in the manager.", at={"4.1.1": "order"},
           since="4.1.0"),
        b("showConnectionStatus", "1", "Show a notification when a session starts or ends.", since="4.2.0"),
        b("singleSession", "0", "Allow only one session at a time.", roro="1"),
        b("logUsage", "1", "Record the start and end of every session in the log."),
        gone("useLegacyLauncher", "Chose the launcher of the first releases. No longer used.", since="4.3.0"),
        D("window", "The connection manager window.",
          n("width", "640", "Width of the window in pixels.", 320, 4096),
          n("height", "480", "Height of the window in pixels.", 240, 4096),
          b("showStatusBar", "1", "Show the status bar."),
          b("showTypeIcons", "1", "Show the icon of each connection type."),
          b("minimizeOnStart", "0", "Minimise the window when a session starts.", roro="1")),
        D("toolbar", "The buttons of the connection manager.",
          b("showNew", "1", "Show the New button.", roro="0"),
          b("showEdit", "1", "Show the Edit button.", roro="0"),
          b("showDelete", "1", "Show the Delete button.", roro="0"),
          b("showSettings", "1", "Show the button that opens the client's settings.", roro="0"),
          since="4.1.0"),
        D("groups", "Groups that the connection manager shows the connections in.",
          uuid_list("list", "The connection groups.", "A connection group.",
                    s("label", "", "Name of the group."),
                    b("expanded", "1", "Show the group open."),
                    n("sortOrder", "100", "Position of the group; lower numbers come first.", 0, 9999)),
          since="5.0.0"),
        comp="ConnectionManager")
