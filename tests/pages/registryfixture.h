#pragma once

// A small registry and the functions the registry page's tests share.

#include "registryeditor/registryitemmodel.h"
#include "registryeditor/registrytreeview.h"
#include "registryeditor/settingvaluepanel.h"
#include "registryeditor/valueeditor.h"

#include <tamarin.h>

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QWidget>

namespace RegistryFixture {

// root/Display (favourite, described) {depth: number (16|24|32), resolution},
// root/Security (favourite) {adminHash: crypt, vncPassword: rc4 "secret"},
// root/connections (favourite list of entries with a "host" key),
// root/Network (not favourite) {mode, Wifi/ssid}.
inline void fill(Tamarin::Registry &registry)
{
    using namespace Tamarin;
    const QString secret = ValueCipher::encodeStoredForm(QStringLiteral("secret"));
    const QString defaults = QStringLiteral(R"(<TamarinReg><Namespace name="t"><NodeDir name="root">
      <NodeDir name="Display" favorite="true"><NodeDescription>Screen &lt;b&gt;&amp; more</NodeDescription>
        <NodeKey name="depth"><NodeParam name="value">24</NodeParam><NodeParam name="type">number</NodeParam>
          <NodeParam name="regexp">(16|24|32)</NodeParam></NodeKey>
        <NodeKey name="resolution"><NodeParam name="value">auto</NodeParam></NodeKey></NodeDir>
      <NodeDir name="Security" favorite="true">
        <NodeKey name="adminHash"><NodeParam name="type">crypt</NodeParam></NodeKey>
        <NodeKey name="vncPassword"><NodeParam name="type">rc4</NodeParam><NodeParam name="value">%1</NodeParam></NodeKey></NodeDir>
      <NodeDir name="connections" favorite="true"><NodeDir name="{UUID}">
        <NodeKey name="host"><NodeParam name="value">server</NodeParam></NodeKey></NodeDir></NodeDir>
      <NodeDir name="Network"><NodeKey name="mode"><NodeParam name="value">dhcp</NodeParam></NodeKey>
        <NodeDir name="Wifi"><NodeKey name="ssid"><NodeParam name="value">corp</NodeParam></NodeKey></NodeDir></NodeDir>
    </NodeDir></Namespace></TamarinReg>)")
                                 .arg(secret);
    QByteArray document = defaults.toUtf8();
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    registry.loadDefaults(&buffer, QStringLiteral("fixture"));
}

inline Tamarin::NodeKey *key(const Tamarin::Registry &registry, const QString &path)
{
    return dynamic_cast<Tamarin::NodeKey *>(registry.node(Tamarin::NodePath(path)));
}

template <typename T>
T *part(const QWidget &view, const char *name)
{
    return view.findChild<T *>(QLatin1String(name));
}

// The editor inside a page, or the editor itself.
inline RegistryTreeView *treeView(const QWidget &widget)
{
    if (auto *view = qobject_cast<RegistryTreeView *>(const_cast<QWidget *>(&widget)))
        return view;
    return widget.findChild<RegistryTreeView *>();
}

inline QTreeView *tree(const QWidget &view)
{
    return treeView(view)->tree();
}

inline QModelIndex shown(const QWidget &view, const QString &path)
{
    return treeView(view)->indexOfPath(path);
}

// Makes the node at path current and the only selected row, as a click does.
inline bool select(const QWidget &view, const QString &path)
{
    return treeView(view)->selectPath(path);
}

inline QStringList selectedPaths(const QWidget &view)
{
    const QString path = treeView(view)->selectedPath();
    return path.isEmpty() ? QStringList() : QStringList{path};
}

// The paths the tree shows, depth first.
inline QStringList shownPaths(const QAbstractItemModel &model, const QModelIndex &parent = {})
{
    QStringList paths;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex child = model.index(row, 0, parent);
        paths << child.data(RegistryItemModel::PathRole).toString() << shownPaths(model, child);
    }
    return paths;
}

inline SettingValuePanel *panel(const QWidget &view)
{
    return treeView(view)->valuePanel();
}

inline ValueEditor *editor(const QWidget &view)
{
    return panel(view)->editor();
}

// The context menu on screen, or null.
inline QMenu *shownMenu(const QWidget &view)
{
    for (QMenu *menu : view.findChildren<QMenu *>()) {
        if (menu->isVisible())
            return menu;
    }
    return nullptr;
}

// Opens the context menu of the current node; the menu shown, or null.
inline QMenu *openContextMenu(QWidget &view)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), view.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(treeView(view), &event);
    return shownMenu(view);
}

inline QAction *action(const QWidget &view, const char *name)
{
    return part<QAction>(view, name);
}

} // namespace RegistryFixture
