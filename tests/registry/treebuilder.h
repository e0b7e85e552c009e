/*
 * Makes registry nodes directly through NodeFactory, with no file to parse, so tests start from a
 * known tree. dir and key attach each new node to the parent given and return it for further
 * nesting, and fillSample uses them to build one fixed tree under the registry's top node.
 */
#pragma once

#include <tamarin.h>

// Builds small trees by hand, as a defaults file would declare them.
namespace TreeBuilder {

// fromDefaults marks the directory as coming from defaults unless a test passes false.
inline Tamarin::NodeDir *dir(Tamarin::Node *parent, const QString &name, bool fromDefaults = true)
{
    Tamarin::NodeDir *created = Tamarin::NodeFactory::instance()->createDir(name, parent);
    created->setFromDefaults(fromDefaults);
    return created;
}

// By default a string key with a null default and a null expression; a null default is not the
// empty one passed for ssid, and dumps print the two apart.
inline Tamarin::NodeKey *key(Tamarin::Node *parent, const QString &name, const QString &defaultValue = QString(),
                             int type = Tamarin::TypeString, const QString &regexp = QString())
{
    Tamarin::NodeKey *created = Tamarin::NodeFactory::instance()->createKey(name, parent);
    created->setDefaultValue(defaultValue);
    created->setValueType(type);
    created->setRegexp(regexp);
    return created;
}

// root/Display/{resolution=auto, depth=24}, root/Network/{mode=dhcp (regexp),
// Wifi/{ssid}}, root/ConnectionType (a plain directory).
inline void fillSample(Tamarin::Registry &registry)
{
    using namespace Tamarin;
    // Everything hangs from registry.top(), so root becomes the first segment of every path.
    NodeDir *root = dir(registry.top(), QStringLiteral("root"));
    NodeDir *display = dir(root, QStringLiteral("Display"));
    key(display, QStringLiteral("resolution"), QStringLiteral("auto"));
    key(display, QStringLiteral("depth"), QStringLiteral("24"), TypeNumber);
    NodeDir *network = dir(root, QStringLiteral("Network"));
    key(network, QStringLiteral("mode"), QStringLiteral("dhcp"), TypeString, QStringLiteral("(none|dhcp|static)"));
    key(dir(network, QStringLiteral("Wifi")), QStringLiteral("ssid"), QStringLiteral(""));
    // ConnectionType stays empty, giving a directory with no keys.
    dir(root, QStringLiteral("ConnectionType"));
}

} // namespace TreeBuilder
