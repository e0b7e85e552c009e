// The finish page's change list over a profile of 100,000 changes: the
// list's model built from the comparison with the defaults and shown in its
// view, laid out and painted. The floor is a bare QStandardItemModel filled
// with the same rows' texts and shown in a QTableView.
//
//   changelist_bench [--pairs N]

#include "benchharness.h"
#include "finish/changelistmodel.h"
#include "shared/groupedlistview.h"

#include <defaultsetresources.h>
#include <tamarin.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>

#include <memory>

using namespace Tamarin;

namespace {

constexpr int changes = 100000;
constexpr QSize viewSize(900, 700);

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

// Keys of a directory the platform lacks, each with a value of its own, and
// keys of the platform changed: the change list's two commonest rows.
ComparisonReport largeReport()
{
    Registry registry;
    registry.setPlatform(Platform(0x400), QStringLiteral("standard"));
    for (int i = 0; i < changes; ++i) {
        const NodePath path(QStringLiteral("root/Bench/dir%1/key%2").arg(i / 100).arg(i % 100));
        registry.create(path, TypeString);
        registry.set(path, QStringLiteral("modified value %1").arg(i), ParamValue);
    }
    registry.commit(NodePath(QStringLiteral("root/Bench")));
    return ProfileComparison::againstDefaults(registry);
}

void showAndPaint(QWidget &view)
{
    view.resize(viewSize);
    view.show();
    QApplication::processEvents();
    view.repaint();
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LUMO_AUTO_UPDATE_PATH", "");
    QApplication app(argc, argv);
    initDefaultSets();
    qInstallMessageHandler(&silence);
    const qsizetype at = app.arguments().indexOf(QStringLiteral("--pairs"));
    const int pairs = at >= 0 && at + 1 < app.arguments().size() ? app.arguments().at(at + 1).toInt() : 7;

    const ComparisonReport report = largeReport();
    // The floor shows the very texts the list shows.
    QList<QStringList> rows;
    {
        ChangeListModel model;
        model.setReport(report);
        const QStringList lines = model.lines();
        for (const QString &line : lines) {
            if (!line.startsWith(QLatin1String("# ")))
                rows << line.split(QStringLiteral(" | "));
        }
    }
    if (rows.size() < changes)
        qFatal("the report holds %lld rows, not %d", qlonglong(rows.size()), changes);

    BenchHarness harness(pairs > 0 ? pairs : 7);
    harness.compare(
        QStringLiteral("change list, %1 changed keys (%2 rows): model and view shown").arg(changes).arg(rows.size()),
        1.5,
        [&] {
            auto model = std::make_unique<ChangeListModel>();
            auto view = std::make_unique<GroupedListView>();
            const qint64 elapsed = BenchHarness::timed([&] {
                model->setReport(report);
                view->setModel(model.get());
                showAndPaint(*view);
            });
            view.reset();
            return elapsed;
        },
        [&] {
            auto model = std::make_unique<QStandardItemModel>();
            auto view = std::make_unique<QTableView>();
            const qint64 elapsed = BenchHarness::timed([&] {
                model->setColumnCount(int(ChangeListModel::ColumnCount));
                model->setRowCount(int(rows.size()));
                for (int row = 0; row < rows.size(); ++row) {
                    const QStringList &cells = rows.at(row);
                    for (int column = 0; column < cells.size(); ++column)
                        model->setItem(row, column, new QStandardItem(cells.at(column)));
                }
                view->setModel(model.get());
                showAndPaint(*view);
            });
            view.reset();
            return elapsed;
        });
    return 0;
}
