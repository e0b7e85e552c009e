// How the registry page keeps up with a large registry: every setting shown,
// about 5,000 nodes. Run a Release build:
//     build/rel/bench/bench_registryeditor
#include "generatedregistry.h"
#include "registryeditor/registryitemmodel.h"
#include "registryeditor/registrysearchcompleter.h"
#include "registryeditor/registrytreeview.h"
#include "shared/editingsession.h"

#include <tamarin.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

using namespace Tamarin;

namespace {

constexpr int sections = 20;
constexpr int groupsPerSection = 10;
constexpr int keysPerGroup = 24;

int countNodes(const QAbstractItemModel &model, const QModelIndex &parent = {})
{
    int count = 0;
    for (int row = 0; row < model.rowCount(parent); ++row)
        count += 1 + countNodes(model, model.index(row, 0, parent));
    return count;
}

} // namespace

class BenchRegistryEditor : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_registry = std::make_unique<Registry>();
        loadGeneratedDefaults(*m_registry, sections, groupsPerSection, keysPerGroup);
        m_session = std::make_unique<EditingSession>(m_registry.get());
        m_view = std::make_unique<RegistryTreeView>(m_session.get());
        m_view->resize(900, 700);
        m_view->show();
        m_view->findChild<QCheckBox *>(QStringLiteral("showAllSettings"))->setChecked(true);
        m_tree = m_view->tree();
        QVERIFY(countNodes(*m_view->model()) > 5000);
    }

    void cleanup()
    {
        m_view.reset();
        m_session.reset();
        m_registry.reset();
    }

    // Collapsing first, so that every round expands all of it again.
    void expandWholeTree()
    {
        QBENCHMARK {
            m_tree->collapseAll();
            m_tree->expandAll();
            m_tree->viewport()->repaint();
        }
    }

    // Typing a search word letter by letter, then emptying the field: the
    // tree filtered, opened and painted at every keystroke.
    void filterAsYouType()
    {
        auto *field = m_view->findChild<QLineEdit *>(QStringLiteral("searchField"));
        QBENCHMARK {
            for (const QString typed : {"s", "se", "set", "sett", "setting9", "setting9x1", ""}) {
                field->setText(typed);
                m_tree->viewport()->repaint();
            }
        }
    }

    // A setting committed into a shown directory: the model announces it and
    // the completer rebuilds its words from the whole tree.
    void insertionRebuildsCompleter()
    {
        m_tree->expandAll();
        int added = 0;
        QBENCHMARK {
            const QString path = QStringLiteral("root/Section010/Group005/added%1").arg(++added);
            m_session->edits()->create(path, TypeString);
        }
    }

    // The rebuild of the completion words alone.
    void completerRebuild()
    {
        auto *completer = m_view->findChild<RegistrySearchCompleter *>();
        QVERIFY(completer);
        QBENCHMARK {
            QMetaObject::invokeMethod(completer, "forgetWords");
            completer->words();
        }
        QVERIFY(completer->words().size() > 200);
    }

    // A value entered and committed, and the rows painted again.
    void commitOneValue()
    {
        m_tree->expandAll();
        QVERIFY(m_view->selectPath(QStringLiteral("root/Section019/Group009/setting9x0")));
        bool grow = true;
        QBENCHMARK {
            m_session->edits()->setValue(QStringLiteral("root/Section019/Group009/setting9x0"),
                                         grow ? QStringLiteral("changed") : QString());
            grow = !grow;
            m_tree->viewport()->repaint();
        }
    }

    // Switching the favourites filter off and on again: two model resets,
    // each saving and restoring the expanded and selected rows.
    void filterRoundTripKeepsViewState()
    {
        m_tree->expandAll();
        auto *showAll = m_view->findChild<QCheckBox *>(QStringLiteral("showAllSettings"));
        QBENCHMARK {
            showAll->setChecked(false);
            showAll->setChecked(true);
            m_tree->viewport()->repaint();
        }
    }

private:
    std::unique_ptr<Registry> m_registry;
    std::unique_ptr<EditingSession> m_session;
    std::unique_ptr<RegistryTreeView> m_view;
    QTreeView *m_tree = nullptr;
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchRegistryEditor bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_registryeditor.moc"
