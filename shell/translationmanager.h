#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

class QAction;
class QActionGroup;
class QLocale;
class QTranslator;

// Finds the translations beside the program, offers one action per language
// and loads every registered translation in the chosen language.
class TranslationManager : public QObject
{
    Q_OBJECT

public:
    // The manager of the process, reading "translations" beside the program.
    static TranslationManager *instance();

    // A manager over another translations directory (tests use a temporary one).
    explicit TranslationManager(const QString &translationsDirectory, QObject *parent = nullptr);
    ~TranslationManager() override;

    void addTranslator(const QString &name);
    QActionGroup *actionGroup() const { return m_actionGroup; }
    QSet<QString> availableLocales() const { return m_availableLocales; }
    QString translationsDirectory() const { return m_translationsDirectory; }

    // The locales named by the "wren_??_??.qm" files of directory, plus "en".
    static QSet<QString> gatherLocales(const QString &directory);
    // The name of a locale's language in that language, from a fixed table.
    static QString displayName(const QLocale &locale);

public slots:
    void switchLanguage(QAction *action);

private:
    void loadTranslator(QTranslator *translator, const QString &name, const QString &locale) const;

    QString m_translationsDirectory;
    QTranslator *m_toolkitTranslator = nullptr;   // owned (child)
    QMap<QString, QTranslator *> m_translators;   // owned (children)
    QSet<QString> m_availableLocales;
    QActionGroup *m_actionGroup = nullptr;        // owned (child)
};
