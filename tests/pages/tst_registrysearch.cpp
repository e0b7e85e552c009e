#include "registryfixture.h"
#include "registryeditor/registryitemmodel.h"
#include "registryeditor/registrysearchcompleter.h"
#include "registryeditor/registrysearchlineedit.h"

#include <tamarin.h>

#include <QAbstractItemView>
#include <QLoggingCategory>
#include <QTest>

using namespace Tamarin;

class TestRegistrySearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.*.warning=false"));
    }

    void wordsFollowTheModel()
    {
        Registry registry;
        RegistryFixture::fill(registry);
        RegistryItemModel model;
        model.setRegistry(&registry);
        RegistrySearchCompleter completer(&model);
        QCOMPARE(completer.words(), (QStringList{"Display", "Security", "adminHash", "connections", "depth",
                                                 "resolution", "root", "vncPassword"}));

        // A filter switch, an insertion and a removal rebuild the words. Names
        // spelled alike are offered once; spelled differently, in lower case.
        model.showFavoriteSettings(false);
        QVERIFY(completer.words().contains("Wifi"));
        QCOMPARE(registry.create("root/Network/wifi", TypeString), int(Ok));
        QCOMPARE(registry.commit("root/Network/wifi"), int(Ok));
        QVERIFY(completer.words().contains("wifi"));
        QVERIFY(!completer.words().contains("Wifi"));
        QCOMPARE(registry.create("root/Display/mode/", TypeString), int(Ok));
        QCOMPARE(registry.commit("root/Display/mode"), int(Ok));
        QCOMPARE(completer.words().count("mode"), 1);
        QCOMPARE(registry.remove("root/Network/wifi"), int(Ok));
        QCOMPARE(registry.commit("root/Network/wifi"), int(Ok));
        QVERIFY(completer.words().contains("Wifi"));
        QVERIFY(!completer.words().contains("wifi"));
        QVERIFY(std::is_sorted(completer.words().cbegin(), completer.words().cend()));
    }

    void typingOffersWordsContainingTheText()
    {
        Registry registry;
        RegistryFixture::fill(registry);
        RegistryItemModel model;
        model.setRegistry(&registry);
        auto *completer = new RegistrySearchCompleter(&model);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        RegistrySearchLineEdit field;
        field.setCompleter(completer);
        completer->setParent(&field);
        field.show();

        QTest::keyClicks(&field, "AS");
        QVERIFY(completer->popup()->isVisible());
        QStringList offered;
        for (int row = 0; row < completer->completionCount(); ++row) {
            completer->setCurrentRow(row);
            offered << completer->currentCompletion();
        }
        QCOMPARE(offered, (QStringList{"adminHash", "vncPassword"}));
        QCOMPARE(completer->popup()->currentIndex().row(), 0);

        // Nothing contains the text: no list.
        QTest::keyClicks(&field, "zz");
        QVERIFY(!completer->popup()->isVisible());

        // Choosing a word puts it in the field, all selected.
        emit completer->activated(QStringLiteral("depth"));
        QCOMPARE(field.text(), QStringLiteral("depth"));
        QCOMPARE(field.selectedText(), QStringLiteral("depth"));
    }
};

QTEST_MAIN(TestRegistrySearch)
#include "tst_registrysearch.moc"
