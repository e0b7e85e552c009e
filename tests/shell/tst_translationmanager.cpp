// Languages gathered from the translations directories, the first directory
// winning, the system's language at the start, and Qt's own translations.

#include "translationmanager.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixtures made by lrelease at build time: "beside" overrides German,
// "builtin" has German and French.
const QString beside = QStringLiteral(TRANSLATIONS_DIR "/beside");
// Both paths are string literals joined onto the build-time TRANSLATIONS_DIR.
const QString builtIn = QStringLiteral(TRANSLATIONS_DIR "/builtin");

} // namespace

// init() runs before every slot and resets the default QLocale, which managers change when they
// switch languages.
class TestTranslationManager : public QObject
{
    Q_OBJECT

private:
    // Holds empty files named like translations and lives as long as the test object, so every
    // slot sees the same set.
    QTemporaryDir m_dir;

    static QStringList texts(const TranslationManager &manager)
    {
        QStringList result;
        for (const QAction *action : manager.actionGroup()->actions())
            result.append(action->text());
        return result;
    }

    // Returns an empty string when nothing is checked, so a comparison fails instead of
    // dereferencing null.
    static QString checkedText(const TranslationManager &manager)
    {
        const QAction *checked = manager.actionGroup()->checkedAction();
        return checked ? checked->text() : QString();
    }

    // Looks up "Next" in the NavigationBar context, so the result shows which installed translator
    // answered, if any did.
    static QString next() { return QCoreApplication::translate("NavigationBar", "Next"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Only "wren_??_??.qm" counts.
        for (const char *name : {"wren_de_DE.qm", "wren_fr_FR.qm", "wren_de.qm", "other_es_ES.qm", "wren_it_IT.ts"}) {
            QFile file(m_dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Confirms that the build put the fixture in place, so later failures point at the code
        // and not at a missing file.
        QVERIFY(QFile::exists(beside + QStringLiteral("/wren_de_DE.qm")));
    }

    void init()
    {
        // Every slot starts from US English, whatever language the previous slot switched to.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void gathersLocales()
    {
        // English is offered without a file of its own, and a missing directory gives English
        // alone.
        QCOMPARE(TranslationManager::gatherLocales(m_dir.path()),
                 (QSet<QString>{QStringLiteral("en"), QStringLiteral("de_DE"), QStringLiteral("fr_FR")}));
        QCOMPARE(TranslationManager::gatherLocales(m_dir.filePath(QStringLiteral("missing"))),
                 QSet<QString>{QStringLiteral("en")});
    }

    // Actions are sorted by native display name, not by locale code, and carry the code as data;
    // with a US English default, English starts checked.
    void actionsSortedByDisplayName()
    {
        TranslationManager manager({m_dir.path()});
        QCOMPARE(texts(manager), (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("Français")}));
        QCOMPARE(manager.actionGroup()->actions().at(0)->data().toString(), QStringLiteral("de_DE"));
        QCOMPARE(manager.actionGroup()->actions().at(1)->data().toString(), QStringLiteral("en"));
        QVERIFY(manager.actionGroup()->isExclusive());
        QCOMPARE(checkedText(manager), QStringLiteral("English"));
    }

    void startsInTheSystemLanguage_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("locale");
        QTest::newRow("German") << "de_DE" << "Deutsch" << "de_DE";
        // There is no de_AT file, so the language alone decides and Austrian German selects de_DE.
        QTest::newRow("Austrian German takes German") << "de_AT" << "Deutsch" << "de_DE";
        QTest::newRow("French") << "fr_FR" << "Français" << "fr_FR";
        // A language with no file falls back to English.
        QTest::newRow("no translation: English") << "it_IT" << "English" << "en";
    }

    void startsInTheSystemLanguage()
    {
        QFETCH(QString, system);
        QFETCH(QString, checked);
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(system));
        TranslationManager manager({m_dir.path()});
        QCOMPARE(checkedText(manager), checked);
        QCOMPARE(manager.currentLocale(), locale);
        // Choosing at startup also makes the chosen language the default QLocale.
        QCOMPARE(QLocale().language(), QLocale(locale).language());
    }

    void onlyEnglish()
    {
        QTemporaryDir empty;
        TranslationManager manager({empty.path()});
        // An empty directory still offers English.
        QCOMPARE(texts(manager), QStringList{QStringLiteral("English")});
    }

    // A file beside the program wins over the built-in one of its language;
    // the languages of both are offered.
    void firstDirectoryWins()
    {
        // Both directories hold German, and the first one's file is loaded; French comes only from
        // the second.
        TranslationManager manager({beside, builtIn});
        QCOMPARE(texts(manager), (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("Français")}));
        // The "wren" catalogue is registered once, and each later setLanguage loads it for the new
        // language.
        manager.addTranslator(QStringLiteral("wren"));
        QVERIFY(manager.setLanguage(QStringLiteral("de_DE")));
        QCOMPARE(next(), QStringLiteral("Weiter (beside the program)"));
        QVERIFY(manager.setLanguage(QStringLiteral("fr_FR")));
        QCOMPARE(next(), QStringLiteral("Suivant (built in)"));
        // Switching to English removes the translation, so the source texts show.
        QVERIFY(manager.setLanguage(QStringLiteral("en")));
        QCOMPARE(next(), QStringLiteral("Next"));
    }

    void builtInAlone()
    {
        TranslationManager manager({builtIn});
        manager.addTranslator(QStringLiteral("wren"));
        QVERIFY(manager.setLanguage(QStringLiteral("de_DE")));
        // Without the "beside" directory, German comes from the built-in file.
        QCOMPARE(next(), QStringLiteral("Weiter (built in)"));
    }

    // The switch makes the locale the default one before the texts load, and
    // says so; a language without a translation is refused.
    void switchAnnounced()
    {
        TranslationManager manager({builtIn});
        QSignalSpy changed(&manager, &TranslationManager::languageChanged);
        QVERIFY(manager.setLanguage(QStringLiteral("fr_FR")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("fr_FR"));
        QCOMPARE(QLocale().name(), QStringLiteral("fr_FR"));
        QCOMPARE(checkedText(manager), QStringLiteral("Français"));
        // A locale with no file returns false and emits nothing.
        QVERIFY(!manager.setLanguage(QStringLiteral("it_IT")));
        QVERIFY(manager.setLanguage(QStringLiteral("fr_FR")));
        QCOMPARE(changed.count(), 1); // no switch to the language in use
        manager.actionGroup()->actions().at(0)->trigger(); // the menu's way
        // The first action is German because actions are sorted by display name.
        QCOMPARE(manager.currentLocale(), QStringLiteral("de_DE"));
        QCOMPARE(changed.count(), 2);
    }

    // Qt's standard buttons come from Debian's qt6-translations-l10n.
    void toolkitTranslated()
    {
        // Besides the app's catalogues, setLanguage loads Qt's own for the locale, checked here
        // through QPlatformTheme's "Cancel".
        TranslationManager manager({builtIn});
        QVERIFY(manager.setLanguage(QStringLiteral("de_DE")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        QVERIFY(manager.setLanguage(QStringLiteral("fr_FR")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
        QVERIFY(manager.setLanguage(QStringLiteral("en")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    // A second registration under the same name is refused with a debug message, which
    // ignoreMessage expects exactly once.
    void addTranslatorTwice()
    {
        TranslationManager manager({m_dir.path()});
        manager.addTranslator(QStringLiteral("wren"));
        QTest::ignoreMessage(QtDebugMsg, "Translator \"wren\" already exists.");
        manager.addTranslator(QStringLiteral("wren"));
        // Switching to a language whose file is empty leaves texts untranslated.
        manager.switchLanguage(manager.actionGroup()->actions().at(0));
        QCOMPARE(next(), QStringLiteral("Next"));
    }

    // Some languages map to fixed native names, with separate names for Chinese in China and in
    // Taiwan, and the country is otherwise ignored; Italian, which has no such name, shows as
    // "Italian".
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

// QTEST_MAIN creates the QApplication that QCoreApplication::translate and the installed
// translators need.
QTEST_MAIN(TestTranslationManager)
#include "tst_translationmanager.moc"
