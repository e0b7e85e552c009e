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
#include <QPushButton>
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
        m_tree = m_view->findChild<QTreeView *>(QStringLiteral("registryTree"));
        m_model = static_cast<RegistryItemModel *>(m_tree->model());
        QVERIFY(countNodes(*m_model) > 5000);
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

    // A name that is nowhere: the search walks the whole tree and wraps.
    void findNextOverAll()
    {
        m_tree->expandAll();
        m_tree->selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::ClearAndSelect);
        m_view->findChild<QLineEdit *>(QStringLiteral("searchField"))->setText(QStringLiteral("nowhere"));
        auto *next = m_view->findChild<QPushButton *>(QStringLiteral("nextButton"));
        QBENCHMARK {
            next->click();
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
            m_registry->create(path, TypeString);
            m_registry->commit(path);
        }
    }

    // The rebuild of the completion words alone.
    void completerRebuild()
    {
        auto *completer = m_view->findChild<RegistrySearchCompleter *>();
        QVERIFY(completer);
        QBENCHMARK {
            QMetaObject::invokeMethod(completer, "resetModel");
        }
        QVERIFY(completer->words().size() > 200);
    }

    // A keystroke in the value field sets and commits the setting and paints
    // the rows again.
    void commitOneValue()
    {
        m_tree->expandAll();
        const QModelIndex key = m_model->indexOfPath("root/Section019/Group009/setting9x0");
        QVERIFY(key.isValid());
        m_tree->selectionModel()->setCurrentIndex(key, QItemSelectionModel::ClearAndSelect);
        m_tree->scrollTo(key);
        auto *field = m_view->findChild<QLineEdit *>(QStringLiteral("valueField"));
        bool grow = true;
        QBENCHMARK {
            QTest::keyClick(field, grow ? Qt::Key_1 : Qt::Key_Backspace);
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
    RegistryItemModel *m_model = nullptr;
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
