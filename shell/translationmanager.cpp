/*
 * Keeps one installed Qt translator per registered name, plus one for Qt's own texts, and reloads
 * all of them when the language changes. The constructor gathers the locales from every directory,
 * builds a sorted, exclusive action group with one checkable action per locale, and picks the
 * starting one; from then on the group's triggered signal drives switchLanguage. addTranslator can
 * be called at any time: it loads the new translator in the checked language before installing it.
 */
#include "translationmanager.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

TranslationManager *TranslationManager::instance()
{
    // Created on first use and never destroyed.
    static TranslationManager *manager = new TranslationManager(
        {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"), QStringLiteral(":/translations")});
    return manager;
}

TranslationManager::TranslationManager(const QStringList &translationsDirectories, QObject *parent)
    : QObject(parent)
    , m_translationsDirectories(translationsDirectories)
    , m_toolkitTranslator(new QTranslator(this))
    , m_actionGroup(new QActionGroup(this))
{
    // It is installed once here and only refilled later: switchLanguage reloads it in place and
    // never installs it again.
    QCoreApplication::installTranslator(m_toolkitTranslator);
    for (const QString &directory : std::as_const(m_translationsDirectories))
        m_availableLocales.unite(gatherLocales(directory));

    struct Entry {
        QString displayName;
        QString locale;
    };
    QList<Entry> entries;
    for (const QString &locale : std::as_const(m_availableLocales))
        entries.append({displayName(QLocale(locale)), locale});
    // Sorted by display name, with ties broken by locale name: nb_NO and nn_NO both show as
    // "Norske" and come in that order.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.displayName < b.displayName || (a.displayName == b.displayName && a.locale < b.locale);
    });

    m_actionGroup->setExclusive(true);
    const QLocale::Language systemLanguage = QLocale().language();
    QAction *english = nullptr;
    QAction *system = nullptr;
    for (const Entry &entry : std::as_const(entries)) {
        auto *action = new QAction(entry.displayName, m_actionGroup);
        action->setData(entry.locale);
        action->setCheckable(true);
        // When there is at least one directory, English is always here, since gatherLocales adds
        // "en" for each directory; it is the fallback.
        if (entry.locale == QLatin1String("en"))
            english = action;
        // An exact match (de_AT for de_AT) before the language's first one.
        if (QLocale(entry.locale).language() == systemLanguage
            && (!system || QLocale(entry.locale).territory() == QLocale().territory()))
            system = action;
    }
    connect(m_actionGroup, &QActionGroup::triggered, this, &TranslationManager::switchLanguage);

    // With no directories there are no actions, and the null action leaves the manager without a
    // current locale.
    switchLanguage(system ? system : english);
}

TranslationManager::~TranslationManager()
{
    // QTranslator's destructor removes itself from the application.
}

QSet<QString> TranslationManager::gatherLocales(const QString &directory)
{
    QSet<QString> locales{QStringLiteral("en")};
    // Each ? is exactly one character, so only names like wren_de_DE.qm match; English has no file
    // and is added by hand above.
    const QStringList files = QDir(directory).entryList({QStringLiteral("wren_??_??.qm")}, QDir::Files);
    for (const QString &file : files) {
        // From wren_de_DE.qm: everything after the first underscore is de_DE.qm, and cutting at
        // the last dot leaves de_DE.
        QString locale = file.mid(file.indexOf(QLatin1Char('_')) + 1);
        locale.truncate(locale.lastIndexOf(QLatin1Char('.')));
        locales.insert(locale);
    }
    return locales;
}

QString TranslationManager::displayName(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        return locale.territory() == QLocale::China ? QStringLiteral("简体中文") : QStringLiteral("正體中文");
    case QLocale::Dutch:
        return QStringLiteral("Nederlands");
    case QLocale::English:
        return QStringLiteral("English");
    case QLocale::French:
        return QStringLiteral("Français");
    case QLocale::German:
        return QStringLiteral("Deutsch");
    case QLocale::Japanese:
        return QStringLiteral("日本語");
    case QLocale::Korean:
        return QStringLiteral("한국어");
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk:
        return QStringLiteral("Norske");
    case QLocale::Spanish:
        return QStringLiteral("Español");
    default:
        // A language outside the table gets its name in English, from Qt.
        return QLocale::languageToString(locale.language());
    }
}

void TranslationManager::loadTranslator(QTranslator *translator, const QString &name, const QString &locale) const
{
    // A language without a file leaves the translator empty: English texts.
    for (const QString &directory : m_translationsDirectories) {
        // Tries, for example, "name_de_DE" in each directory in order; the first directory that
        // loads ends the search.
        if (translator->load(name + QLatin1Char('_') + locale, directory))
            return;
    }
}

void TranslationManager::switchLanguage(QAction *action)
{
    if (!action)
        return;
    // The check is set here because the constructor and setLanguage call this directly, not
    // through the group.
    action->setChecked(true);
    m_currentLocale = action->data().toString();
    // From here on, QLocale() gives the new locale to everything that formats numbers or dates.
    QLocale::setDefault(QLocale(m_currentLocale));
    emit languageChanged(m_currentLocale);
    // Loading into installed translators posts the language-change events.
    for (auto it = m_translators.cbegin(); it != m_translators.cend(); ++it)
        loadTranslator(it.value(), it.key(), m_currentLocale);
    // Qt's standard buttons and dialogs; English has no file, and a
    // language Qt has no translation for stays English too.
    if (!m_toolkitTranslator->load(QLocale(m_currentLocale), QStringLiteral("qtbase"), QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // nothing to do: a failed load leaves the translator empty
    }
}

bool TranslationManager::setLanguage(const QString &locale)
{
    for (QAction *action : m_actionGroup->actions()) {
        if (action->data().toString() == locale) {
            if (locale != m_currentLocale)
                switchLanguage(action);
            return true;
        }
    }
    return false;
}

void TranslationManager::addTranslator(const QString &name)
{
    // A second registration of the same name is only logged, and the first translator stays.
    if (m_translators.contains(name)) {
        qDebug().noquote() << "Translator" << QStringLiteral("\"%1\" already exists.").arg(name);
        return;
    }
    auto *translator = new QTranslator(this);
    m_translators.insert(name, translator);
    // Before any language is checked, the translator stays empty until the next switch.
    if (QAction *checked = m_actionGroup->checkedAction())
        loadTranslator(translator, name, checked->data().toString());
    // It is installed after loading, so the language-change event that installing causes finds the
    // texts already there.
    QCoreApplication::installTranslator(translator);
}
