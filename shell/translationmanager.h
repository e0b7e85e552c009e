#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QAction;
class QActionGroup;
class QLocale;
class QTranslator;

// Finds the translations ("<name>_<ll>_<CC>.qm") in its directories, offers
// one action per language and loads every registered translation, and Qt's
// own, in the chosen language. The first directory that holds a language's
// file wins: a "translations" folder beside the program overrides the
// translations built into it.
class TranslationManager : public QObject
{
    Q_OBJECT

public:
    // The manager of the process: "translations" beside the program, then
    // the built-in ":/translations".
    static TranslationManager *instance();

    // A manager over other directories (tests use temporary ones). It starts
    // in the system's language when one of its languages matches it, else
    // in English.
    explicit TranslationManager(const QStringList &translationsDirectories, QObject *parent = nullptr);
    ~TranslationManager() override;

    void addTranslator(const QString &name);
    bool hasTranslator(const QString &name) const { return m_translators.contains(name); }
    QActionGroup *actionGroup() const { return m_actionGroup; }
    QSet<QString> availableLocales() const { return m_availableLocales; }
    QStringList translationsDirectories() const { return m_translationsDirectories; }
    // The chosen language's locale name ("de_DE", or "en" for English).
    QString currentLocale() const { return m_currentLocale; }

    // The locales named by the "wren_??_??.qm" files of directory, plus "en".
    static QSet<QString> gatherLocales(const QString &directory);
    // The name of a locale's language in that language, from a fixed table.
    static QString displayName(const QLocale &locale);

public slots:
    void switchLanguage(QAction *action);
    // Switches to one of the available locales; false for another.
    bool setLanguage(const QString &locale);

signals:
    // After a switch, with the locale made the default one (QLocale()), and
    // before the new texts are loaded: the language-change events that the
    // loading posts reach widgets that read the new locale.
    void languageChanged(const QString &locale);

private:
    void loadTranslator(QTranslator *translator, const QString &name, const QString &locale) const;

    QStringList m_translationsDirectories;
    QString m_currentLocale;
    QTranslator *m_toolkitTranslator = nullptr;   // owned (child)
    QMap<QString, QTranslator *> m_translators;   // owned (children)
    QSet<QString> m_availableLocales;
    QActionGroup *m_actionGroup = nullptr;        // owned (child)
};
