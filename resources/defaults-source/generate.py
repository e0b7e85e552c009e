#!/usr/bin/env python3
"""Writes the built-in default registries of every OS version.

    generate.py           (re)write resources/defaults_SET/COMPONENT/default.xml
                          and resources/defaults_SET.qrc
    generate.py --check   exit 0 when the committed files are exactly what
                          this script writes, 1 (naming the first difference)
                          otherwise
    generate.py --stats   also print key, directory and favourite counts

The registry is described once, in registry.py, as one tree over all
versions; this script cuts it into one file per set and component, then loads
the files back the way the editor does and refuses to write anything the
editor would warn about or refuse.
"""

import os
import sys

sys.dont_write_bytecode = True

from xml.etree import ElementTree
from xml.sax.saxutils import escape, quoteattr

from model import Dir, Key, VERSIONS, accepts_regexp, accepts_type
from sets import SETS
import registry

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)

# Where a component's settings go in a version that does not load it under
# that name: the older name of its package, or the package that took them
# over. The first one the version loads declares them.
STAND_INS = {
    "printer-mapping-mgr": ["lmtc-printer-mapping-mgr", "cda"],
    "printers": ["cda"],
    "lmdm": ["lmdmagent", "cda"],
    "lmtc-usb-redirection": ["USB"],
}

TEMPLATE_LABELS = ("connections", "Profiles", "printers", "shortcuts", "Devices")
SERVER_KEYS = ("server", "address", "broker")
# Every connection type has an icon in the editor; the versions together
# cover all of them.
CONNECTION_TYPES = ("custom", "firefox", "freerdp", "ica", "iceweasel", "pnagent", "rdesktop", "pixl", "seat",
                    "ssh", "telnet", "termx", "view", "xdmcp", "xen")


class GenerationError(Exception):
    pass


def resolve_component(comp, components):
    """The file that declares a node of `comp` in a version loading
    `components`, or None when that version has no such component."""
    if comp.startswith("type:"):
        # A connection type without a package of its own is declared by the
        # connection manager.
        own = comp[len("type:"):]
        return own if own in components else "ConnectionManager"
    if comp in components:
        return comp
    for other in STAND_INS.get(comp, []):
        if other in components:
            return other
    return None


# ------------------------------------------------------------------ writing

def attrs(pairs):
    return "".join(" %s=%s" % (k, quoteattr(v)) for k, v in pairs if v is not None)


def node_attrs(node, config=None):
    fav = None if node.fav is None else ("true" if node.fav else "false")
    return attrs([("name", node.name), ("favorite", fav), ("config", config or node.only)])


def description_lines(node, pad, only):
    lines = ["%s<NodeDescription>%s</NodeDescription>" % (pad, escape(node.desc))]
    for lang, text in (("fr_FR", node.fr), ("de_DE", node.de)):
        if text:
            lines.append("%s<NodeDescription lang=\"%s\">%s</NodeDescription>" % (pad, lang, escape(text)))
    # Inside a node of one configuration an element marked for the other one
    # would still apply on its own and land on the wrong node.
    if node.roro_desc and only is None:
        lines.append("%s<NodeDescription config=\"roro\">%s</NodeDescription>" % (pad, escape(node.roro_desc)))
        for lang, text in (("fr_FR", node.roro_fr), ("de_DE", node.roro_de)):
            if text:
                lines.append("%s<NodeDescription config=\"roro\" lang=\"%s\">%s</NodeDescription>"
                             % (pad, lang, escape(text)))
    return lines


def param(pad, name, text, config=None):
    return "%s<NodeParam%s>%s</NodeParam>" % (pad, attrs([("name", name), ("config", config)]), escape(text))


def key_lines(key, version, depth, only):
    pad = "  " * depth
    inner = "  " * (depth + 1)
    default = key.default_in(version)
    regexp = key.regexp_in(version)
    roro = key.roro
    if only == "roro" and roro is not None:
        default = roro
    if only is not None:
        roro = None
    # An empty parameter sets nothing, so an empty default for one
    # configuration only is written as two declarations of the key.
    if roro == "" and default != "":
        variants = [("standard", default, None), ("roro", "", None)]
    else:
        variants = [(None, default, roro if roro not in (None, default) else None)]
    lines = []
    for config, value, roro_value in variants:
        lines.append("%s<NodeKey%s>" % (pad, node_attrs(key, config)))
        if value != "":
            lines.append(param(inner, "value", value))
        if roro_value is not None:
            lines.append(param(inner, "value", roro_value, "roro"))
        lines.append(param(inner, "type", key.vtype))
        if regexp:
            lines.append(param(inner, "regexp", regexp))
        lines += description_lines(key, inner, only or config)
        lines.append("%s</NodeKey>" % pad)
    return lines


def dir_lines(node, version, components, comp, inherited, depth, only=None):
    """The lines of `node` for the file of `comp`, or [] when neither the
    node nor anything below it belongs there. `only` is the configuration
    an enclosing node is restricted to."""
    own = node.comp or inherited
    if not node.alive(version):
        return []
    mine = resolve_component(own, components) == comp
    only = node.only or only
    if isinstance(node, Key):
        return key_lines(node, version, depth, only) if mine else []
    body = []
    for child in node.children:
        body += dir_lines(child, version, components, comp, own, depth + 1, only)
    if not mine and not body:
        return []
    pad = "  " * depth
    lines = ["%s<NodeDir%s>" % (pad, node_attrs(node) if mine else attrs([("name", node.name), ("config", node.only)]))]
    if mine:
        lines += description_lines(node, pad + "  ", only)
    return lines + body + ["%s</NodeDir>" % pad]


def component_file(version, components, comp):
    lines = ["<TamarinReg>", "  <Namespace name=%s>" % quoteattr(comp)]
    lines += dir_lines(registry.ROOT, version, components, comp, None, 2)
    lines += ["  </Namespace>", "</TamarinReg>", ""]
    return "\n".join(lines)


def qrc_file(set_name, components):
    lines = ["<RCC>", "  <qresource prefix=\"/\">"]
    for comp in components:
        lines.append("    <file>defaults_%s/%s/default.xml</file>" % (set_name, comp))
    lines += ["  </qresource>", "</RCC>", ""]
    return "\n".join(lines)


_outputs = None


def outputs():
    global _outputs
    if _outputs is None:
        _outputs = _make_outputs()
    return _outputs


def _make_outputs():
    """Every file this script owns: path relative to resources/ -> text."""
    files = {}
    for set_name, (version, components, extra) in SETS.items():
        for comp in components + extra:
            text = component_file(version, components + extra, comp)
            files["defaults_%s/%s/default.xml" % (set_name, comp)] = text
        files["defaults_%s.qrc" % set_name] = qrc_file(set_name, components + extra)
    return files


# ------------------------------------------------------------------ loading
# The files are read back as the editor reads them, one configuration at a
# time, into {path: entry}; an entry is a dict with "kind" ("dir"/"key").

def applies(config_stack, config):
    for value in reversed(config_stack):
        if value:
            return value == config
    return True


def load(tree, text, config, where):
    root = ElementTree.fromstring(text)
    if root.tag != "TamarinReg" or len(root) != 1 or root[0].tag != "Namespace":
        raise GenerationError("%s: not one Namespace in TamarinReg" % where)
    if [e.get("name") for e in root[0]] != ["root"]:
        raise GenerationError("%s: the outermost directory must be root" % where)

    def walk(element, path, configs, parent_applies):
        configs = configs + [element.get("config", "")]
        if not applies(configs, config):
            # The editor still reads what is inside, with the current node
            # left where it was.
            for child in element:
                walk(child, path, configs, False)
            return
        if not parent_applies:
            raise GenerationError("%s: %s inside %s applies for %s although its parent does not"
                                  % (where, element.tag, path, config))
        tag = element.tag
        if tag in ("NodeDir", "NodeKey"):
            path = path + "/" + element.get("name")
            kind = "dir" if tag == "NodeDir" else "key"
            entry = tree.get(path)
            if entry is not None and entry["kind"] != kind:
                raise GenerationError("%s: %s declared as dir and key" % (where, path))
            if entry is None:
                entry = tree[path] = {"kind": kind, "desc": None, "fav": None, "where": where}
            if kind == "key":
                if entry.get("declared_by") not in (None, where):
                    raise GenerationError("%s: key %s also declared in %s" % (where, path, entry["declared_by"]))
                entry.update(default="", type="string", regexp=None, declared_by=where)
            if element.get("favorite") is not None:
                entry["fav"] = element.get("favorite") == "true"
            for child in element:
                walk(child, path, configs, True)
        elif tag == "NodeParam":
            name = element.get("name")
            text = (element.text or "").strip()
            if name not in ("value", "type", "regexp", "default"):
                raise GenerationError("%s: unknown NodeParam %s" % (where, name))
            if text:
                field = {"value": "default"}.get(name, name)
                tree[path][field] = text
        elif tag == "NodeDescription":
            if not element.get("lang") and not element.get("config"):
                tree[path]["desc"] = (element.text or "").strip()

    walk(root[0][0], "", [], True)


def load_set(set_name, config):
    version, components, _ = SETS[set_name]
    tree = {}
    files = outputs()
    for comp in components:
        load(tree, files["defaults_%s/%s/default.xml" % (set_name, comp)], config, comp)
    return tree


def merged(first, second):
    """What survives when two versions are loaded together."""
    result = {}
    for path, entry in first.items():
        other = second.get(path)
        if other is None or other["kind"] != entry["kind"]:
            continue
        if entry["kind"] == "key" and (other["default"], other["regexp"]) != (entry["default"], entry["regexp"]):
            continue
        parent = path.rsplit("/", 1)[0]
        if parent and parent not in result:
            continue
        result[path] = entry
    return result


# ------------------------------------------------------------------ checks

def visible(path):
    return "{UUID}" not in path


def check_set(set_name, tree, config, problems):
    for path, entry in tree.items():
        if not entry["desc"]:
            problems.append("%s/%s: %s has no description" % (set_name, config, path))
        if entry["kind"] != "key":
            continue
        if entry["type"] == "error":
            # A retired setting: it keeps the empty default every declared
            # key gets, and takes no value.
            if entry["default"] or entry["regexp"]:
                problems.append("%s: retired key %s carries a default or regexp" % (set_name, path))
            continue
        if not accepts_type(entry["type"], entry["default"]):
            problems.append("%s/%s: %s default %r refused by type %s" % (set_name, config, path, entry["default"], entry["type"]))
        elif not accepts_regexp(entry["type"], entry["regexp"], entry["default"]):
            problems.append("%s/%s: %s default %r refused by %s" % (set_name, config, path, entry["default"], entry["regexp"]))
    if config == "standard":
        check_favourites(set_name, tree, problems)
    check_connection_types(set_name, tree, config, problems)
    check_templates(set_name, tree, problems)


def is_favourite(tree, path):
    parts = path.split("/")
    ancestors = ["/".join(parts[:i]) for i in range(2, len(parts))]
    if any(tree[a]["fav"] is False for a in ancestors) or tree[path]["fav"] is False:
        return False
    return tree[path]["fav"] is True or any(tree[a]["fav"] is True for a in ancestors)


def check_templates(set_name, tree, problems):
    """A list directory holds its template and the entries made from it,
    never a key of its own."""
    for path in tree:
        if path.endswith("/{UUID}"):
            parent = path[:-len("/{UUID}")]
            strays = [p for p in tree if p.rsplit("/", 1)[0] == parent and p != path]
            if strays:
                problems.append("%s: list %s holds %s besides its template" % (set_name, parent, strays[0]))


def check_favourites(set_name, tree, problems):
    keys = [p for p, e in tree.items() if e["kind"] == "key"]
    favourites = [p for p in keys if is_favourite(tree, p)]
    share = len(favourites) / len(keys)
    if not 0.06 <= share <= 0.15:
        problems.append("%s: %.1f%% of the keys are favourites" % (set_name, 100 * share))
    for path, entry in tree.items():
        if entry["fav"] is True and any(tree[a]["fav"] is False for a in ancestors_of(path)):
            problems.append("%s: favourite %s hidden below a non-favourite directory" % (set_name, path))


def ancestors_of(path):
    parts = path.split("/")
    return ["/".join(parts[:i]) for i in range(2, len(parts))]


def check_connection_types(set_name, tree, config, problems):
    base = "/root/ConnectionType/"
    types = sorted({p[len(base):].split("/")[0] for p in tree if p.startswith(base)})
    if not types:
        problems.append("%s: no connection type" % set_name)
    for name in types:
        core = base + name + "/coreSettings/"
        label = tree.get(core + "label")
        required = tree.get(core + "serverRequired")
        if not label or not label["default"]:
            problems.append("%s: %s has no label" % (set_name, name))
        if not required or required["default"] not in ("required", "optional", "unused"):
            problems.append("%s: %s has no valid serverRequired" % (set_name, name))
            continue
        entry = base + name + "/connections/{UUID}/"
        if entry + "label" not in tree:
            problems.append("%s: %s connections have no label" % (set_name, name))
        setting = tree.get(core + "serverSetting")
        if setting is not None:
            target = tree.get("/" + setting["default"])
            if target is None or target["kind"] != "key":
                problems.append("%s: serverSetting of %s names no key" % (set_name, name))
        elif required["default"] != "unused" and not any(entry + k in tree for k in SERVER_KEYS):
            problems.append("%s: %s connections have no server key" % (set_name, name))
    if "/root/ConnectionManager/defaultConnection" not in tree or tree["/root/ConnectionManager/defaultConnection"]["default"]:
        problems.append("%s: root/ConnectionManager/defaultConnection missing or not empty" % set_name)


def check_source(problems):
    """Sibling names must be unique in every version and configuration."""
    def walk(node, path):
        if not isinstance(node, Dir):
            return
        for version in VERSIONS:
            for config in ("standard", "roro"):
                names = [c.name for c in node.children
                         if c.alive(version) and c.only in (None, config)]
                for name in set(names):
                    if names.count(name) > 1:
                        problems.append("%s/%s declared twice in %s (%s)" % (path, name, version, config))
        for child in node.children:
            walk(child, path + "/" + child.name)
    walk(registry.ROOT, "/root")


def check_translations(problems):
    """Every node ships its description in French and German as well, and
    so does the locked configuration's own description."""
    def walk(node, path):
        missing = [lang for lang, text in (("French", node.fr), ("German", node.de)) if not text]
        if node.roro_desc:
            missing += ["roro " + lang for lang, text in (("French", node.roro_fr), ("German", node.roro_de))
                        if not text]
        elif node.roro_fr or node.roro_de:
            problems.append("%s: roro translation without a roro description" % path)
        if missing:
            problems.append("%s: no %s description" % (path, " or ".join(missing)))
        if isinstance(node, Dir):
            for child in node.children:
                walk(child, path + "/" + child.name)
    walk(registry.ROOT, "/root")


def roro_differences(set_name):
    standard, roro = load_set(set_name, "standard"), load_set(set_name, "roro")
    changed = set(standard) ^ set(roro)
    for path in set(standard) & set(roro):
        if standard[path]["kind"] == "key" and standard[path]["default"] != roro[path]["default"]:
            changed.add(path)
    # A directory that only one configuration has counts once, not with
    # everything below it.
    return {p for p in changed if not any(a in changed for a in ancestors_of(p))}


def statistics():
    rows = []
    names = list(SETS)
    for i, set_name in enumerate(names):
        tree = load_set(set_name, "standard")
        keys = [p for p, e in tree.items() if e["kind"] == "key"]
        dirs = [p for p, e in tree.items() if e["kind"] == "dir"]
        favs = [p for p in keys if is_favourite(tree, p)]
        row = [set_name, len(keys), len(dirs), len(favs), len(roro_differences(set_name))]
        if i + 1 < len(names):
            older = load_set(names[i + 1], "standard")
            both = merged(tree, older)
            row.append(sum(1 for e in both.values() if e["kind"] == "key"))
        else:
            row.append("")
        rows.append(row)
    return rows


MINIMUM_KEYS = {"tessera500": (1500, 300)}


def validate():
    problems = []
    check_source(problems)
    check_translations(problems)
    for set_name in SETS:
        for config in ("standard", "roro"):
            tree = load_set(set_name, config)
            check_set(set_name, tree, config, problems)
        tree = load_set(set_name, "standard")
        keys = sum(1 for e in tree.values() if e["kind"] == "key")
        dirs = sum(1 for e in tree.values() if e["kind"] == "dir")
        min_keys, min_dirs = MINIMUM_KEYS.get(set_name, (600, 0))
        if keys < min_keys or dirs < min_dirs:
            problems.append("%s: only %d keys in %d directories" % (set_name, keys, dirs))
    names = list(SETS)
    for newer, older in zip(names[1:], names):
        both = merged(load_set(newer, "standard"), load_set(older, "standard"))
        check_connection_types("%s+%s" % (newer, older), both, "standard", problems)
    lists = {p.rsplit("/", 2)[-2] for s in SETS for p in load_set(s, "standard") if p.endswith("/{UUID}")}
    for label in TEMPLATE_LABELS:
        if label not in lists:
            problems.append("no list named %s" % label)
    types = {p.split("/")[3] for s in SETS for p in load_set(s, "standard") if p.startswith("/root/ConnectionType/")
             and p.count("/") >= 3}
    if types != set(CONNECTION_TYPES):
        problems.append("connection types %s, expected %s" % (sorted(types), sorted(CONNECTION_TYPES)))
    if len(roro_differences("tessera500")) < 50:
        problems.append("tessera500: fewer than 50 settings differ for roro")
    if problems:
        raise GenerationError("\n".join(problems[:40]) + ("\n... %d problems" % len(problems)))


# ------------------------------------------------------------------ main

def owned_on_disk():
    found = set()
    for entry in os.listdir(RESOURCES):
        full = os.path.join(RESOURCES, entry)
        if entry.startswith("defaults_") and entry.endswith(".qrc"):
            found.add(entry)
        elif entry.startswith("defaults_") and os.path.isdir(full):
            for folder, _, files in os.walk(full):
                for name in files:
                    found.add(os.path.relpath(os.path.join(folder, name), RESOURCES))
    return found


def main(argv):
    try:
        validate()
    except GenerationError as error:
        print("generate.py: the registry source is inconsistent:\n%s" % error, file=sys.stderr)
        return 2
    files = outputs()
    if "--check" in argv:
        for path in sorted(set(files) | owned_on_disk()):
            full = os.path.join(RESOURCES, path)
            try:
                with open(full, encoding="utf-8", newline="") as handle:
                    on_disk = handle.read()
            except OSError:
                on_disk = None
            if on_disk != files.get(path):
                print("resources/%s differs from what generate.py writes" % path, file=sys.stderr)
                return 1
        return 0
    for path in sorted(owned_on_disk() - set(files)):
        os.remove(os.path.join(RESOURCES, path))
    for path, text in files.items():
        full = os.path.join(RESOURCES, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="") as handle:
            handle.write(text)
    if "--stats" in argv:
        print("set keys dirs favourites roro-changes keys-shared-with-next-set")
        for row in statistics():
            print(" ".join(str(c) for c in row))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
