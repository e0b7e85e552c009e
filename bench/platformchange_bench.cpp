// A change of OS version on the platform page with a thousand modified keys:
// the profile written to a buffer, the defaults reloaded, the profile read
// back, and the registry page's tree (every setting shown, every directory
// expanded) reset and restored by path, then laid out and painted. The floor
// is that of the library's own platform change (tamarin_bench): the raw pass
// over the new platform's files, and the document that carries the keys
// written and read with the bare libraries. tamarin_bench times the library
// path on its own; this one adds the registry page.
//
//   platformchange_bench [--pairs N] [--verbose]

#include "benchdata.h"
#include "benchharness.h"
#include "documenttokens.h"
#include "floors.h"
#include "platform/platformselector.h"
#include "registryeditor/registrytreeview.h"
#include "shared/editingsession.h"

#include <dialogs.h>
#include <defaultsetresources.h>
#include <tamarin.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QTreeView>
#include <QXmlStreamWriter>

using namespace Tamarin;

namespace {

constexpr quint32 version500 = 0x400;
constexpr quint32 version440 = 0x200;
constexpr int modifiedKeys = 1000;

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

// Applies every previewed change, as a user who reads the report and agrees.
class ApplyingDialogs final : public Dialogs
{
public:
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QMessageBox::StandardButton message(QWidget *, QMessageBox::Icon, const QString &, const QString &,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::NoButton;
    }
    QString textInput(QWidget *, const QString &, const QString &, QLineEdit::EchoMode, const QString &, bool *ok) override
    {
        *ok = false;
        return {};
    }
    void showModal(QDialog *dialog) override
    {
        dialog->show();
        QApplication::processEvents();
        dialog->accept();
    }
};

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
    explicit ExpandedTree(EditingSession *session) : m_view(session)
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
    const qsizetype at = app.arguments().indexOf(QStringLiteral("--pairs"));
    const int pairs = at >= 0 && at + 1 < app.arguments().size() ? app.arguments().at(at + 1).toInt() : 7;

    Registry registry;
    registry.setPlatform(Platform(version500), QStringLiteral("standard"));
    addModifiedKeys(registry);
    EditingSession session(&registry);
    ApplyingDialogs dialogs;
    Dialogs::install(&dialogs);
    PlatformSelector selector(&session);
    auto *versions = selector.findChildren<QComboBox *>().at(0);
    ExpandedTree tree(&session);
    const auto changeTo = [&](quint32 version) {
        versions->setCurrentIndex(versions->findData(version));
        tree.paint();
    };

    if (app.arguments().contains(QStringLiteral("--verbose")))
        fprintf(stderr, "%d expanded directories\n", tree.expandedDirectories());
    QByteArray carried;
    {
        QBuffer buffer(&carried);
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&buffer);
        registry.writeProfile(writer, ContentBase64, ProfileLayout::Compact);
    }
    const DocumentTokens document(carried);
    const QStringList files = BenchData::defaultFiles(version440);
    BenchHarness harness(pairs > 0 ? pairs : 7);
    harness.compare(
        QStringLiteral("platform change on the platform page, 5.0.0 -> 4.4.0, %1 modified keys").arg(modifiedKeys), 1.5,
        [&] {
            const qint64 elapsed = BenchHarness::timed([&] { changeTo(version440); });
            changeTo(version500); // back, untimed, for the next run
            return elapsed;
        },
        [&] { return Floors::platformChangeNs(files, document); });
    Dialogs::install(nullptr);
    return 0;
}
