// A change of OS version on the platform page with a thousand modified keys:
// the profile written to a buffer, the defaults reloaded, the profile read
// back, and a tree view over the registry model reset and restored with every
// directory expanded. The floor is setPlatform of the new version alone.
//
// The registry page's own view restore is not written yet; this benchmark
// restores the expanded paths itself through RegistryItemModel::indexOfPath.

#include "benchharness.h"

#include <defaultsetresources.h>
#include <platformselector.h>
#include <registryitemmodel.h>
#include <tamarin.h>

#include <QApplication>
#include <QComboBox>
#include <QTreeView>

using namespace Tamarin;

namespace {

constexpr quint32 version500 = 0x400;
constexpr quint32 version440 = 0x200;
constexpr int modifiedKeys = 1000;

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

void addModifiedKeys(Registry &registry)
{
    for (int i = 0; i < modifiedKeys; ++i) {
        const NodePath path(QStringLiteral("root/Bench/dir%1/key%2").arg(i / 100).arg(i % 100));
        registry.create(path, TypeString);
        registry.set(path, QStringLiteral("modified value %1").arg(i), ParamValue);
        registry.commit(path);
    }
}

// The paths are built on the way down: asking every node for its path
// would walk up to the top from each of them.
void collectExpanded(const QTreeView &view, const RegistryItemModel &model, const QModelIndex &parent,
                     const QString &parentPath, QStringList &paths)
{
    const int rows = model.rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = model.index(row, 0, parent);
        if (!view.isExpanded(child))
            continue;
        const QString path = parentPath + QLatin1Char('/') + model.node(child)->name();
        paths.append(path);
        collectExpanded(view, model, child, path, paths);
    }
}

// The view of the registry page: every directory expanded, kept so across
// the model's reset by path.
class ExpandedTree final
{
public:
    explicit ExpandedTree(Registry *registry)
    {
        m_model.setRegistry(registry);
        m_model.showFavoriteSettings(false);
        m_view.setModel(&m_model);
        m_view.resize(600, 800);
        m_view.expandAll();
        m_view.show();
        QApplication::processEvents();
    }

    QStringList expandedPaths() const
    {
        QStringList paths;
        collectExpanded(m_view, m_model, {}, QString(), paths);
        return paths;
    }

    void restore(const QStringList &paths)
    {
        for (const QString &path : paths)
            m_view.expand(m_model.indexOfPath(path));
        QApplication::processEvents(); // lays out and paints the restored tree
    }

private:
    RegistryItemModel m_model;
    QTreeView m_view;
};

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LUMO_AUTO_UPDATE_PATH", "");
    QApplication app(argc, argv);
    initDefaultSets();
    qInstallMessageHandler(&silence);
    const qsizetype at = app.arguments().indexOf(QStringLiteral("--repetitions"));
    const int repetitions = at >= 0 && at + 1 < app.arguments().size() ? app.arguments().at(at + 1).toInt() : 7;

    Registry registry;
    registry.setPlatform(Platform(version500), QStringLiteral("standard"));
    addModifiedKeys(registry);
    PlatformSelector selector(&registry);
    auto *versions = selector.findChildren<QComboBox *>().at(0);
    ExpandedTree tree(&registry);
    const auto changeTo = [&](quint32 version) {
        const QStringList paths = tree.expandedPaths();
        versions->setCurrentIndex(versions->findData(version));
        tree.restore(paths);
    };

    if (app.arguments().contains(QStringLiteral("--verbose")))
        fprintf(stderr, "%d expanded directories\n", int(tree.expandedPaths().size()));
    BenchHarness harness(repetitions > 0 ? repetitions : 7);
    harness.compare(
        QStringLiteral("platform change 5.0.0 -> 4.4.0, %1 modified keys").arg(modifiedKeys), QStringLiteral("<= 2.0"),
        [&] {
            const qint64 elapsed = BenchHarness::timed([&] { changeTo(version440); });
            changeTo(version500); // back, untimed, for the next run
            return elapsed;
        },
        [&] {
            Registry bare;
            // Versions before 5.0.0 run the "roro" configuration.
            return BenchHarness::timed([&] { bare.setPlatform(Platform(version440), QStringLiteral("roro")); });
        });
    return 0;
}
