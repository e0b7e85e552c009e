// A change of OS version on the platform page with a thousand modified keys:
// the profile written to a buffer, the defaults reloaded, the profile read
// back, and the registry page's tree (every setting shown, every directory
// expanded) reset and restored by path, then laid out and painted. The floor
// is setPlatform of the new version alone.

#include "benchharness.h"
#include "platform/platformselector.h"
#include "registryeditor/registrytreeview.h"
#include "shared/editingsession.h"

#include <defaultsetresources.h>
#include <tamarin.h>

#include <QApplication>
#include <QCheckBox>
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

// The registry page's tree with every setting shown and every directory
// expanded; it keeps its expanded rows across the resets of a platform change.
class ExpandedTree final
{
public:
    explicit ExpandedTree(Registry *registry) : m_session(registry), m_view(&m_session)
    {
        m_view.findChild<QCheckBox *>(QStringLiteral("showAllSettings"))->setChecked(true);
        m_tree = m_view.tree();
        m_tree->expandAll();
        m_view.resize(600, 800);
        m_view.show();
        QApplication::processEvents();
    }

    int expandedDirectories() const { return countExpanded(QModelIndex()); }

    // Lays out and paints the restored tree.
    void paint() { QApplication::processEvents(); }

private:
    int countExpanded(const QModelIndex &parent) const
    {
        int count = 0;
        const QAbstractItemModel *model = m_tree->model();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex child = model->index(row, 0, parent);
            if (model->rowCount(child) > 0 && m_tree->isExpanded(child))
                count += 1 + countExpanded(child);
        }
        return count;
    }

    EditingSession m_session;
    RegistryTreeView m_view;
    QTreeView *m_tree = nullptr;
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
        versions->setCurrentIndex(versions->findData(version));
        tree.paint();
    };

    if (app.arguments().contains(QStringLiteral("--verbose")))
        fprintf(stderr, "%d expanded directories\n", tree.expandedDirectories());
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
