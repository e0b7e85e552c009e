// Filtering the registry page's tree as the user types and takes back, over every setting of
// 5.0.0 with its description: per keystroke, the search proxy over the
// favourites proxy ("Show all settings") over the item model, with the whole
// filtered tree walked (the page opens every match) and the matches counted.
// The floor is a plain QSortFilterProxyModel doing the same match (every word,
// any order, any case, in the path or the description) over a flat
// QStringListModel of the same texts, its result counted.
//   searchfilter_bench [--pairs N]

#include "benchharness.h"
#include "registryeditor/favouritesproxymodel.h"
#include "registryeditor/registryitemmodel.h"
#include "registryeditor/settingsfilterproxymodel.h"

#include <defaultsetresources.h>
#include <tamarin.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStringListModel>

using namespace Tamarin;

namespace {

constexpr quint32 version500 = 0x400;

volatile qint64 sink = 0;

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

// What an administrator types, one keystroke at a time, and then takes back
// with Backspace: each letter added narrows the last search, each one taken
// back searches the whole tree again.
QStringList keystrokes()
{
    const QString typed = QStringLiteral("network dns server");
    QStringList prefixes;
    for (qsizetype length = 1; length <= typed.size(); ++length)
        prefixes.append(typed.left(length));
    for (qsizetype length = typed.size() - 1; length >= 1; --length)
        prefixes.append(typed.left(length));
    return prefixes;
}

// The path and description of every key the tree shows, as the flat floor
// holds them.
void collectTexts(const QAbstractItemModel &model, const QModelIndex &parent, QStringList &texts)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex child = model.index(row, 0, parent);
        if (!child.data(RegistryItemModel::DirectoryRole).toBool())
            texts.append(child.data(RegistryItemModel::PathRole).toString() + QLatin1Char('\n')
                         + child.data(RegistryItemModel::DescriptionRole).toString());
        collectTexts(model, child, texts);
    }
}

// Every row of the filtered tree, as a view with every match opened asks.
int walk(const QAbstractItemModel &model, const QModelIndex &parent = {})
{
    int rows = 0;
    for (int row = 0; row < model.rowCount(parent); ++row)
        rows += 1 + walk(model, model.index(row, 0, parent));
    return rows;
}

// Every word, in any order, any case: the plain proxy's own way to say it.
QRegularExpression allWords(const QString &typed)
{
    QString pattern = QStringLiteral("^");
    const QStringList words = typed.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words)
        pattern += QStringLiteral("(?=.*%1)").arg(QRegularExpression::escape(word));
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qputenv("LUMO_AUTO_UPDATE_PATH", "");
    initDefaultSets();
    qInstallMessageHandler(&silence);
    const qsizetype at = app.arguments().indexOf(QStringLiteral("--pairs"));
    const int pairs = at >= 0 && at + 1 < app.arguments().size() ? app.arguments().at(at + 1).toInt() : 7;

    Registry registry;
    registry.setPlatform(Platform(version500), QStringLiteral("standard"));
    RegistryItemModel model;
    model.setRegistry(&registry);
    FavouritesProxyModel favourites;
    favourites.setSourceModel(&model);
    favourites.setShowAll(true);
    SettingsFilterProxyModel search;
    search.setSourceModel(&favourites);

    QStringList texts;
    collectTexts(favourites, QModelIndex(), texts);
    QStringListModel flat(texts);
    QSortFilterProxyModel plain;
    plain.setSourceModel(&flat);

    const QStringList typed = keystrokes();
    BenchHarness harness(pairs > 0 ? pairs : 7);
    harness.compare(
        QStringLiteral("search filter per keystroke, 5.0.0 (%1 settings)").arg(texts.size()), 1.5,
        [&] {
            search.setSearchText(QString());
            const qint64 elapsed = BenchHarness::timed([&] {
                for (const QString &text : typed) {
                    search.setSearchText(text);
                    sink = sink + walk(search) + search.matchCount();
                }
            });
            return elapsed / typed.size();
        },
        [&] {
            plain.setFilterRegularExpression(QRegularExpression());
            const qint64 elapsed = BenchHarness::timed([&] {
                for (const QString &text : typed) {
                    plain.setFilterRegularExpression(allWords(text));
                    sink = sink + plain.rowCount();
                }
            });
            return elapsed / typed.size();
        });
    return 0;
}
