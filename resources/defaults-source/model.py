"""The building blocks of the default registries.

The whole client registry is written once, as one tree that spans every OS
version. Each node states the component that declares it, the versions in
which it exists, the default changes over the versions and what the locked
"roro" configuration changes. generate.py cuts that tree into one defaults
file per version and component.
"""

import re
import uuid

# OS versions, oldest first, with the default set that serves each.
# 4.3.2 has no state of its own: it loads the set of 4.3.1.
VERSIONS = ["4.0.0", "4.0.1", "4.1.0", "4.1.1", "4.1.2", "4.2.0",
            "4.3.0", "4.3.1", "4.4.0", "5.0.0"]


def vindex(version):
    if version not in VERSIONS:
        raise ValueError("unknown OS version %r" % version)
    return VERSIONS.index(version)


VALUE_TYPES = ["string", "rc4", "uuid", "char", "ipv4", "ipv6", "ipaddr",
               "number", "float", "date", "bool", "crypt", "error"]
CONFIGS = ("standard", "roro")


class Node:
    """A directory or key of the registry, alive from `since` up to (not
    including) `until`, and again from `back` on. `only` restricts it to one
    configuration."""

    def __init__(self, name, desc, since=None, until=None, fav=None, only=None,
                 comp=None, fr=None, de=None, roro_desc=None, roro_fr=None, roro_de=None, back=None):
        if not desc:
            raise ValueError("%s: every node needs a description" % name)
        if only not in (None,) + CONFIGS:
            raise ValueError("%s: unknown configuration %r" % (name, only))
        self.name = name
        self.desc = desc
        self.since = vindex(since) if since else 0
        self.until = vindex(until) if until else len(VERSIONS)
        # A node dropped at `until` may come back in a later version.
        self.back = vindex(back) if back else len(VERSIONS)
        self.fav = fav
        self.only = only
        self.comp = comp
        self.fr = fr
        self.de = de
        # What the locked configuration says instead, in the same languages.
        self.roro_desc = roro_desc
        self.roro_fr = roro_fr
        self.roro_de = roro_de

    def alive(self, version):
        index = vindex(version)
        return self.since <= index < self.until or index >= self.back


class Dir(Node):
    def __init__(self, name, desc, children=(), **kw):
        super().__init__(name, desc, **kw)
        self.children = []
        for child in children:
            self.add(child)

    def add(self, child):
        if isinstance(child, (list, tuple)):
            for c in child:
                self.add(c)
        elif child is not None:
            self.children.append(child)
        return self


class Key(Node):
    """`default` is the value from the first version on; `at` maps a version
    to the default it gets from then on, `rx_at` the same for the regular
    expression; `roro` is the default of the locked configuration."""

    def __init__(self, name, vtype, default, desc, rx=None, at=None,
                 rx_at=None, roro=None, **kw):
        super().__init__(name, desc, **kw)
        if vtype not in VALUE_TYPES:
            raise ValueError("%s: unknown type %r" % (name, vtype))
        self.vtype = vtype
        self.default = default
        self.rx = rx
        self.at = {vindex(v): d for v, d in (at or {}).items()}
        self.rx_at = {vindex(v): r for v, r in (rx_at or {}).items()}
        self.roro = roro

    def default_in(self, version):
        return self._latest(self.default, self.at, version)

    def regexp_in(self, version):
        return self._latest(self.rx, self.rx_at, version)

    @staticmethod
    def _latest(first, changes, version):
        value = first
        for index in sorted(changes):
            if index <= vindex(version):
                value = changes[index]
        return value


# ---------------------------------------------------------------- shorthands

BOOL = "(0|1)"


def D(name, desc, *children, **kw):
    return Dir(name, desc, children, **kw)


def uuid_list(name, desc, entry_desc, *children, entry_fr=None, entry_de=None, **kw):
    """A list directory whose entries are made from one template;
    `entry_fr` and `entry_de` describe the template."""
    return D(name, desc, D("{UUID}", entry_desc, *children, fr=entry_fr, de=entry_de), **kw)


def b(name, default, desc, **kw):
    return Key(name, "bool", default, desc, rx=kw.pop("rx", BOOL), **kw)


def s(name, default, desc, **kw):
    return Key(name, "string", default, desc, **kw)


def ch(name, choices, default, desc, **kw):
    """A choice among literal words, written the way the registry rewrites
    "(a|b)" lists."""
    return Key(name, kw.pop("vtype", "string"), default, desc, rx="(%s)" % choices, **kw)


def n(name, default, desc, lo=None, hi=None, **kw):
    rx = kw.pop("rx", None)
    if rx is None and lo is not None:
        rx = range_rx(lo, hi)
    return Key(name, "number", default, desc, rx=rx, **kw)


def f(name, default, desc, **kw):
    return Key(name, "float", default, desc, **kw)


def ip4(name, default, desc, **kw):
    return Key(name, "ipv4", default, desc, **kw)


def ip6(name, default, desc, **kw):
    return Key(name, "ipv6", default, desc, **kw)


def ipa(name, default, desc, **kw):
    return Key(name, "ipaddr", default, desc, **kw)


def rc4(name, desc, **kw):
    """Stored secrets ship empty: a default password would be a shared one."""
    return Key(name, "rc4", "", desc, **kw)


def crypt(name, desc, **kw):
    return Key(name, "crypt", "", desc, **kw)


def uid(name, default, desc, **kw):
    return Key(name, "uuid", default, desc, **kw)


def char(name, default, desc, **kw):
    return Key(name, "char", default, desc, **kw)


def date(name, default, desc, **kw):
    return Key(name, "date", default, desc, **kw)


def gone(name, desc, **kw):
    """A retired setting kept so that old profiles still load; it accepts no
    value any more."""
    return Key(name, "error", "", desc, **kw)


def fixed_uuid(text):
    """A stable identifier derived from a text, so that every run writes the
    same files."""
    return "{%s}" % uuid.uuid5(uuid.NAMESPACE_URL, "tessera:" + text)


def range_rx(lo, hi):
    """A regular expression that matches the decimal numbers lo..hi written
    without leading zeros. It never starts with "(", so the registry takes it
    as it stands."""
    parts = []
    for digits in range(len(str(lo)), len(str(hi)) + 1):
        first = max(lo, 10 ** (digits - 1) if digits > 1 else 0)
        last = min(hi, 10 ** digits - 1)
        if first <= last:
            parts += _same_length_rx(str(first), str(last))
    return "|".join(parts)


def _digit_class(a, b):
    return str(a) if a == b else "[%s-%s]" % (a, b)


def _any_digits(count):
    if count == 0:
        return ""
    return "[0-9]" if count == 1 else "[0-9]{%d}" % count


def _same_length_rx(a, b):
    if a == b:
        return [a]
    i = 0
    while a[i] == b[i]:
        i += 1
    prefix, a, b = a[:i], a[i:], b[i:]
    rest = len(a) - 1
    if rest == 0:
        return [prefix + _digit_class(a, b)]
    low_full = a[1:] == "0" * rest
    high_full = b[1:] == "9" * rest
    start, end = int(a[0]), int(b[0])
    head, tail = [], []
    if not low_full:
        head = [prefix + p for p in _same_length_rx(a, a[0] + "9" * rest)]
        start += 1
    if not high_full:
        tail = [prefix + p for p in _same_length_rx(b[0] + "0" * rest, b)]
        end -= 1
    middle = []
    if start <= end:
        middle = [prefix + _digit_class(start, end) + _any_digits(rest)]
    return head + middle + tail


# ---------------------------------------------------------------- validation
# The checks the registry applies to a value, so that no default we ship is
# one the editor itself would refuse.

TRUE_WORDS = ("yes", "true", "on", "1", "ok")
FALSE_WORDS = ("no", "false", "off", "0", "ko")


def _to_uint(text, base):
    digits = "0123456789" if base == 10 else "0123456789abcdefABCDEF"
    if not text or any(c not in digits for c in text):
        return None
    return int(text, base)


def is_ipv4(text):
    if text == "":
        return True
    parts = text.split(".")
    if len(parts) != 4:
        return False
    return all(_to_uint(p, 10) is not None and _to_uint(p, 10) <= 255 for p in parts)


def is_ipv6(text):
    if text == "":
        return True
    parts = text.split(":")
    if not 3 <= len(parts) <= 8:
        return False
    doubles = text.count("::")
    if doubles > 1:
        return False
    if doubles == 0 and len(parts) < (7 if "." in text else 8):
        return False
    last = len(parts) - 1
    for i in range(last, -1, -1):
        part = parts[i]
        if part == "":
            if i == 0 and parts[1] != "":
                return False
            if i == last and parts[i - 1] != "":
                return False
            continue
        group = _to_uint(part, 16)
        if group is not None and group <= 0xFFFF:
            continue
        if i == last and is_ipv4(part):
            continue
        return False
    return True


UUID_RX = re.compile(r"\{?[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\}?")


def accepts_type(vtype, text):
    if vtype in ("string", "rc4", "date"):
        return True
    if vtype == "uuid":
        return text == "" or (UUID_RX.fullmatch(text) is not None
                              and text.count("{") == text.count("}")
                              and set(text) - set("{}-0") != set())
    if vtype == "char":
        return len(text) == 1 and not text.isnumeric()
    if vtype == "ipv4":
        return is_ipv4(text)
    if vtype == "ipv6":
        return is_ipv6(text)
    if vtype == "ipaddr":
        if text == "":
            return True
        if ":" in text:
            return is_ipv6(text)
        return "." in text and is_ipv4(text)
    if vtype == "number":
        return re.fullmatch(r"[0-9]*", text) is not None
    if vtype == "float":
        return text == "" or re.fullmatch(r"[0-9]+\.[0-9]+", text) is not None
    if vtype == "bool":
        return text == "" or text.lower() in TRUE_WORDS + FALSE_WORDS
    if vtype == "crypt":
        return re.fullmatch(r"(\$[0-9]\$.*\$.*)?", text) is not None or text.startswith("VUVI.1")
    return False  # error: no text at all


def choice_pattern(rx):
    choices = [c for c in rx.replace("(", "").replace(")", "").split("|") if c]
    return "(" + "|".join("\\+" if c == "+" else c for c in choices) + ")"


def accepts_regexp(vtype, rx, text):
    if not rx:
        return True
    if text == "" and vtype in ("ipv4", "ipv6", "ipaddr", "number", "float", "bool"):
        return True
    if rx.startswith("(") and rx.endswith(")"):
        rx = choice_pattern(rx)
    return re.fullmatch(rx, text) is not None
