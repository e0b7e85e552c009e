// One edit on the registry page, from the keystrokes to the window updated
// (the modified mark, the Save button, the index, painted), on a profile of
// 100,000 changed keys against the same edit on a profile with none. Both
// sides are the editor's own work: the row measures growth, so a ratio near
// 1 says that the cost of an edit does not grow with the profile.
//
// Each run starts from a saved profile (the previous edit undone, untimed),
// so that every timed edit also turns the profile from saved to modified.
//
//   editgrowth_bench [--pairs N]

#include "benchharness.h"
#include "shared/editingsession.h"
#include "vireomainwindow.h"

#include <briskshell.h>
#include <defaultsetresources.h>
#include <tamarin.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>

#include <memory>

using namespace Tamarin;

namespace {

constexpr quint32 version500 = 0x400;
constexpr int largeProfileKeys = 100000;
const QString editedSetting = QStringLiteral("root/Network/hostname");

// Qt's warnings would fill the table's lines; a fatal message says why the
// row could not be measured.
void silence(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        fprintf(stderr, "editgrowth_bench: %s\n", qPrintable(message));
}

// A window over its own profile, on the registry page with the edited
// setting selected.
class EditingWindow final
{
public:
    explicit EditingWindow(int changedKeys)
    {
        m_registry.setPlatform(Platform(version500), QStringLiteral("standard"));
        for (int i = 0; i < changedKeys; ++i) {
            const NodePath path(QStringLiteral("root/Bench/dir%1/key%2").arg(i / 100).arg(i % 100));
            m_registry.create(path, TypeString);
            m_registry.set(path, QStringLiteral("modified value %1").arg(i), ParamValue);
            m_registry.commit(path);
        }
        m_session = std::make_unique<EditingSession>(&m_registry);
        m_window = std::make_unique<VireoMainWindow>(QString(), 1100);
        m_window->addWizardPages(m_session.get());
        m_window->resize(1100, 800);
        m_window->show();
        emit m_session->showSetting(editedSetting);
        QApplication::processEvents();
        if (m_registry.exists(NodePath(editedSetting)) != Ok)
            qFatal("%s is not a setting of 5.0.0", qPrintable(editedSetting));
    }

    // The keystrokes of one edit and the window brought up to date.
    qint64 edit(const QString &text)
    {
        focusValue();
        return BenchHarness::timed([&] {
            QWidget *field = QApplication::focusWidget();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Return);
            QApplication::processEvents();
            if (!m_window->isWindowModified())
                qFatal("the edit left the profile saved");
        });
    }

    // Back to the saved profile, untimed.
    void undo()
    {
        m_session->undoStack()->setIndex(m_session->undoStack()->cleanIndex());
        QApplication::processEvents();
    }

private:
    // F2 on the selected setting moves to its value field.
    void focusValue()
    {
        auto *tree = m_window->findChild<QTreeView *>(QStringLiteral("registryTree"));
        if (!tree) {
            const auto trees = m_window->findChildren<QTreeView *>();
            for (QTreeView *candidate : trees) {
                if (candidate->isVisible())
                    tree = candidate;
            }
        }
        if (!tree)
            qFatal("no registry tree on screen");
        // Two windows take turns: the one edited must be the active one.
        m_window->activateWindow();
        QApplication::processEvents();
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_F2);
        QApplication::processEvents();
        if (QApplication::focusWidget() == tree)
            qFatal("F2 left the focus in the tree");
    }

    Registry m_registry;
    std::unique_ptr<EditingSession> m_session;
    std::unique_ptr<VireoMainWindow> m_window;
};

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LUMO_AUTO_UPDATE_PATH", "");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    initBriskShell(QStringLiteral("Rirezav Ivuzov"), QString());
    Q_INIT_RESOURCE(application);
    initDefaultSets();
    qInstallMessageHandler(&silence);
    const qsizetype at = app.arguments().indexOf(QStringLiteral("--pairs"));
    const int pairs = at >= 0 && at + 1 < app.arguments().size() ? app.arguments().at(at + 1).toInt() : 7;

    EditingWindow large(largeProfileKeys);
    EditingWindow empty(0);
    int turn = 0;
    const auto editOf = [&](EditingWindow &window) {
        const qint64 elapsed = window.edit(QStringLiteral("thin-%1").arg(++turn % 10));
        window.undo();
        return elapsed;
    };
    BenchHarness harness(pairs > 0 ? pairs : 7);
    harness.compare(QStringLiteral("one edit on the registry page, profile of %1 changed keys vs none (growth)")
                        .arg(largeProfileKeys),
                    1.5, [&] { return editOf(large); }, [&] { return editOf(empty); });
    return 0;
}
