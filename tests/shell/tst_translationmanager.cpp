// Languages gathered from the translations directory.

#include "translationmanager.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

class TestTranslationManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    static QStringList texts(const TranslationManager &manager)
    {
        QStringList result;
        for (const QAction *action : manager.actionGroup()->actions())
            result.append(action->text());
        return result;
    }

    static QString checkedText(const TranslationManager &manager)
    {
        const QAction *checked = manager.actionGroup()->checkedAction();
        return checked ? checked->text() : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Only "wren_??_??.qm" counts.
        for (const char *name : {"wren_de_DE.qm", "wren_fr_FR.qm", "wren_de.qm", "other_es_ES.qm", "wren_it_IT.ts"}) {
            QFile file(m_dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void cleanup()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void gathersLocales()
    {
        QCOMPARE(TranslationManager::gatherLocales(m_dir.path()),
                 (QSet<QString>{QStringLiteral("en"), QStringLiteral("de_DE"), QStringLiteral("fr_FR")}));
        QCOMPARE(TranslationManager::gatherLocales(m_dir.filePath(QStringLiteral("missing"))),
                 QSet<QString>{QStringLiteral("en")});
    }

    void actionsSortedByDisplayName()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TranslationManager manager(m_dir.path());
        QCOMPARE(texts(manager), (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("Français")}));
        QCOMPARE(manager.actionGroup()->actions().at(0)->data().toString(), QStringLiteral("de_DE"));
        QCOMPARE(manager.actionGroup()->actions().at(1)->data().toString(), QStringLiteral("en"));
        QVERIFY(manager.actionGroup()->isExclusive());
        QCOMPARE(checkedText(manager), QStringLiteral("English"));
    }

    void germanSystemChecksDeutsch()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TranslationManager manager(m_dir.path());
        QCOMPARE(checkedText(manager), QStringLiteral("Deutsch"));
    }

    void onlyEnglish()
    {
        QTemporaryDir empty;
        TranslationManager manager(empty.path());
        QCOMPARE(texts(manager), QStringList{QStringLiteral("English")});
    }

    void addTranslatorTwice()
    {
        TranslationManager manager(m_dir.path());
        manager.addTranslator(QStringLiteral("wren"));
        QTest::ignoreMessage(QtDebugMsg, "Translator \"wren\" already exists.");
        manager.addTranslator(QStringLiteral("wren"));
        // Switching to a language whose file is empty leaves texts untranslated.
        manager.switchLanguage(manager.actionGroup()->actions().at(0));
        QCOMPARE(QCoreApplication::translate("NavigationBar", "Next"), QStringLiteral("Next"));
    }

    void displayNames_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("Chinese, China") << "zh_CN" << "简体中文";
        QTest::newRow("Chinese, Taiwan") << "zh_TW" << "正體中文";
        QTest::newRow("Dutch") << "nl_NL" << "Nederlands";
        QTest::newRow("English") << "en" << "English";
        QTest::newRow("French") << "fr_CA" << "Français";
        QTest::newRow("German") << "de_AT" << "Deutsch";
        QTest::newRow("Japanese") << "ja_JP" << "日本語";
        QTest::newRow("Korean") << "ko_KR" << "한국어";
        QTest::newRow("Norwegian") << "nb_NO" << "Norske";
        QTest::newRow("Spanish") << "es_ES" << "Español";
        QTest::newRow("other") << "it_IT" << "Italian";
    }

    void displayNames()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QCOMPARE(TranslationManager::displayName(QLocale(locale)), name);
    }
};

QTEST_MAIN(TestTranslationManager)
#include "tst_translationmanager.moc"
