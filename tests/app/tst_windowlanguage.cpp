// The editor's real window in German and French: every page shown at the
// window's default size on a 1280 x 800 screen, and the dialogs it opens,
// show the whole text of each label and button (it fits its width, or wraps
// within its height), and a window made in English and switched to another
// language at run time shows the same texts as one made in that language.

#include "platform/platformpage.h"
#include "registryeditor/registryeditorpage.h"
#include "vireo.h"
#include "vireomainwindow.h"

#include <briskshell.h>
#include <defaultsetresources.h>
#include <helpview.h>
#include <indexview.h>
#include <mainview.h>
#include <offscreenscreens.h>
#include <scripteddialogs.h>
#include <tamarin.h>
#include <translationmanager.h>
#include <windowplacement.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTreeView>

#include <memory>

namespace {

QString describe(const QWidget *widget, const QString &text)
{
    return QStringLiteral("%1 \"%2\": %3")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text.simplified());
}

bool isRichText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// Why a label does not show its whole text; empty when it does.
QString labelClipping(const QLabel *label)
{
    const int width = label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
    if (!label->wordWrap())
        return label->sizeHint().width() > label->width()
            ? QStringLiteral("needs %1 pixels, has %2").arg(label->sizeHint().width()).arg(label->width())
            : QString();
    // A wrapping label: no word wider than the label, no line below it.
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    if (isRichText(label))
        document.setHtml(label->text());
    else
        document.setPlainText(label->text());
    document.setTextWidth(width);
    if (document.idealWidth() > width + 1)
        return QStringLiteral("a word needs %1 pixels, the label has %2").arg(qCeil(document.idealWidth())).arg(width);
    if (label->heightForWidth(label->width()) > label->height())
        return QStringLiteral("needs %1 pixels of height, has %2").arg(label->heightForWidth(label->width())).arg(label->height());
    return QString();
}

// The labels, buttons, group boxes, tab bars and column titles under root
// whose text is cut.
QStringList clipped(const QWidget *root)
{
    QStringList found;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->visibleRegion().isEmpty())
            continue;
        QString why;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->text().isEmpty()) {
            text = label->text();
            why = labelClipping(label);
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && !button->text().isEmpty()) {
            text = button->text();
            if (button->sizeHint().width() > button->width())
                why = QStringLiteral("needs %1 pixels, has %2").arg(button->sizeHint().width()).arg(button->width());
        } else if (const auto *box = qobject_cast<const QGroupBox *>(widget); box && !box->title().isEmpty()) {
            text = box->title();
            if (box->minimumSizeHint().width() > box->width())
                why = QStringLiteral("needs %1 pixels, has %2").arg(box->minimumSizeHint().width()).arg(box->width());
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                text += tabs->tabText(i) + QLatin1Char(' ');
            if (tabs->sizeHint().width() > tabs->width())
                why = QStringLiteral("needs %1 pixels, has %2").arg(tabs->sizeHint().width()).arg(tabs->width());
        } else if (const auto *header = qobject_cast<const QHeaderView *>(widget);
                   header && header->orientation() == Qt::Horizontal && header->model()) {
            // A column's title, against the width its column has.
            const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
                const int needed = header->fontMetrics().horizontalAdvance(title) + margins;
                if (header->isSectionHidden(section) || title.isEmpty() || needed <= header->sectionSize(section))
                    continue;
                text = title;
                why = QStringLiteral("column %1 needs %2 pixels, has %3").arg(section).arg(needed).arg(header->sectionSize(section));
            }
        }
        // Only what the parents leave visible counts: a text scrolled half out
        // of sight is cut too.
        if (why.isEmpty() && !text.isEmpty() && widget->visibleRegion().boundingRect().width() < widget->width())
            why = QStringLiteral("only %1 of %2 pixels visible").arg(widget->visibleRegion().boundingRect().width()).arg(widget->width());
        if (!why.isEmpty())
            found << describe(widget, text) + QStringLiteral(" (") + why + QLatin1Char(')');
    }
    return found;
}

// Every text a user or a screen reader meets under root.
QStringList textsOf(const QWidget *root)
{
    QStringList texts;
    const auto add = [&texts](const QWidget *widget, const QString &kind, const QString &text) {
        if (!text.isEmpty())
            texts << describe(widget, kind + QStringLiteral(" ") + text);
    };
    QList<const QWidget *> widgets{root};
    for (const QWidget *child : root->findChildren<QWidget *>())
        widgets << child;
    for (const QWidget *widget : std::as_const(widgets)) {
        if (!widget->isVisible())
            continue;
        add(widget, QStringLiteral("tooltip"), widget->toolTip());
        add(widget, QStringLiteral("name"), widget->accessibleName());
        add(widget, QStringLiteral("description"), widget->accessibleDescription());
        for (const QAction *action : widget->actions())
            add(widget, QStringLiteral("action"), action->text());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            add(widget, QStringLiteral("text"), label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            add(widget, QStringLiteral("text"), button->text());
        else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            add(widget, QStringLiteral("title"), box->title());
        else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            add(widget, QStringLiteral("placeholder"), edit->placeholderText());
        else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, QStringLiteral("tab"), tabs->tabText(i));
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(widget, QStringLiteral("item"), combo->itemText(i));
        } else if (const auto *view = qobject_cast<const QAbstractItemView *>(widget); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int column = 0; column < model->columnCount(); ++column)
                add(widget, QStringLiteral("header"), model->headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < qMin(model->rowCount(), 20); ++row)
                add(widget, QStringLiteral("row"), model->index(row, 0).data().toString());
        }
    }
    return texts;
}

// Opens the registry page and selects the row of the path, found by the
// names its view shows.
bool selectSetting(VireoMainWindow &window, const QStringList &path)
{
    auto *page = window.findChild<RegistryEditorPage *>();
    if (!page)
        return false;
    window.view()->index()->pageButton(page)->click();
    QCoreApplication::processEvents();
    for (QTreeView *view : page->findChildren<QTreeView *>()) {
        QModelIndex index;
        for (const QString &name : path) {
            const QModelIndexList found =
                view->model()->match(view->model()->index(0, 0, index), Qt::DisplayRole, name, 1, Qt::MatchExactly);
            index = found.isEmpty() ? QModelIndex() : found.constFirst();
            if (!index.isValid())
                break;
        }
        if (index.isValid()) {
            view->setCurrentIndex(index);
            QCoreApplication::processEvents();
            return true;
        }
    }
    return false;
}

// Switches the language and delivers the language-change events: the
// translators post one to the application, which posts one to each window.
bool switchTo(const QString &locale)
{
    if (!TranslationManager::instance()->setLanguage(locale))
        return false;
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return true;
}

QList<QPushButton *> indexEntries(const VireoMainWindow &window)
{
    QList<QPushButton *> entries;
    for (QPushButton *entry : window.view()->index()->findChildren<QPushButton *>()) {
        if (entry->isCheckable() && entry->isEnabled())
            entries << entry;
    }
    return entries;
}

} // namespace

class TestWindowLanguage : public QObject
{
    Q_OBJECT

private:
    // The editor's window as main makes it: translated, at the size it opens
    // with when it remembers nothing.
    std::unique_ptr<VireoMainWindow> makeWindow()
    {
        QSettings().clear();
        auto window = std::make_unique<VireoMainWindow>(QStringLiteral("wren"));
        window->addWizardPages(Vireo::instance()->session());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window;
    }

    // Visits every page in order and gathers what check() says of each.
    template<typename Check>
    static QStringList walk(VireoMainWindow &window, Check check)
    {
        QStringList found;
        for (QPushButton *entry : indexEntries(window)) {
            entry->click();
            QCoreApplication::processEvents();
            const QString page = entry->text();
            for (const QString &line : check(window))
                found << page + QStringLiteral(" | ") + line;
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("LUMO_AUTO_UPDATE_PATH", "");
        QCoreApplication::setOrganizationName(QStringLiteral("Lumotech"));
        QCoreApplication::setApplicationName(QStringLiteral("Rirezav Ivuzov"));
        initBriskShell(QStringLiteral("Rirezav Ivuzov"), QString());
        Q_INIT_RESOURCE(application);
        initDefaultSets();
        Tamarin::DescriptionLanguages::setKept(TranslationManager::instance()->availableLocales().values());
        QVERIFY(TranslationManager::instance()->availableLocales().contains(QStringLiteral("de_DE")));
        QVERIFY(TranslationManager::instance()->availableLocales().contains(QStringLiteral("fr_FR")));
    }

    void cleanup()
    {
        TranslationManager::instance()->setLanguage(QStringLiteral("en"));
    }

    void textsFitAtDefaultSize_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("German") << "de_DE";
        QTest::newRow("French") << "fr_FR";
    }

    void textsFitAtDefaultSize()
    {
        QFETCH(QString, locale);
        QVERIFY(TranslationManager::instance()->setLanguage(locale));
        auto window = makeWindow();
        QVERIFY(window);
        QCOMPARE(window->size(), WindowPlacement::defaultSize(QGuiApplication::primaryScreen()));
        // The Language button shows: there is something to choose.
        QVERIFY(window->findChild<QPushButton *>(QStringLiteral("Language"))->isVisible());
        // RIREZAV_SCREENSHOT_DIR=<dir> keeps a picture of each page to look at.
        const QString pictures = qEnvironmentVariable("RIREZAV_SCREENSHOT_DIR");
        int page = 0;
        const QStringList faults = walk(*window, [&](VireoMainWindow &shown) {
            if (!pictures.isEmpty())
                shown.grab().save(QStringLiteral("%1/%2-%3.png").arg(pictures, locale).arg(++page));
            return clipped(&shown);
        });
        for (const QString &fault : faults)
            qInfo().noquote() << "cut:" << fault;
        QVERIFY(faults.isEmpty());
        QVERIFY(window->size() == WindowPlacement::defaultSize(QGuiApplication::primaryScreen()));
    }

    // The language chosen in one run is the next run's.
    void choiceRemembered()
    {
        {
            auto window = makeWindow(); // forgets any earlier choice
            QVERIFY(window);
            QCOMPARE(TranslationManager::instance()->currentLocale(), QStringLiteral("en"));
            QVERIFY(switchTo(QStringLiteral("fr_FR")));
        }
        // Between runs: the process's manager back in English, unrecorded.
        QVERIFY(switchTo(QStringLiteral("en")));
        VireoMainWindow window{QStringLiteral("wren")};
        QCOMPARE(TranslationManager::instance()->currentLocale(), QStringLiteral("fr_FR"));
        QCOMPARE(window.findChild<QPushButton *>(QStringLiteral("Language"))->text(), QStringLiteral("Langue"));
    }

    void dialogsFit_data() { textsFitAtDefaultSize_data(); }

    // The about box and the platform change's preview, as they open.
    void dialogsFit()
    {
        QFETCH(QString, locale);
        QVERIFY(TranslationManager::instance()->setLanguage(locale));
        auto window = makeWindow();
        QVERIFY(window);
        const QString pictures = qEnvironmentVariable("RIREZAV_SCREENSHOT_DIR");
        QStringList shown, faults;
        ScopedDialogs dialogs;
        dialogs->onModal = [&](QDialog *dialog) {
            dialog->show();
            QCoreApplication::processEvents();
            shown << QString::fromLatin1(dialog->metaObject()->className());
            faults << clipped(dialog);
            if (!pictures.isEmpty())
                dialog->grab().save(QStringLiteral("%1/%2-%3.png").arg(pictures, locale, shown.constLast()));
        };
        window->findChild<QPushButton *>(QStringLiteral("About"))->click();
        auto *platformPage = window->findChild<PlatformPage *>();
        window->view()->index()->pageButton(platformPage)->click();
        QCoreApplication::processEvents();
        auto *versions = platformPage->findChild<QComboBox *>(QStringLiteral("versionCombo"));
        QVERIFY(versions);
        versions->setCurrentIndex(versions->currentIndex() == 1 ? 2 : 1);
        QCOMPARE(shown, (QStringList{QStringLiteral("AboutDialog"), QStringLiteral("PlatformChangeDialog")}));
        for (const QString &fault : std::as_const(faults))
            qInfo().noquote() << "cut:" << fault;
        QVERIFY(faults.isEmpty());
    }

    // The help of a setting shows its description in the language of the
    // window, and in the new one after a switch (the defaults carry all
    // three; en_US is what any other language falls back to).
    void descriptionsFollowTheLanguage()
    {
        auto window = makeWindow();
        QVERIFY(window);
        QVERIFY(selectSetting(*window, {QStringLiteral("root"), QStringLiteral("Display"), QStringLiteral("refreshRate")}));
        const auto help = [&window] { return window->view()->help()->helpText(); };
        QVERIFY2(help().contains(QStringLiteral("Refresh rate in Hz.")), qPrintable(help()));
        // The value field is made again in the new language too.
        const auto valueField = [&window](const QString &name) {
            const QList<QWidget *> widgets = window->findChildren<QWidget *>();
            return std::any_of(widgets.cbegin(), widgets.cend(),
                               [&name](const QWidget *widget) { return widget->accessibleName() == name; });
        };
        QVERIFY(valueField(QStringLiteral("Value of refreshRate")));
        const struct {
            const char *locale;
            const char *description;
            const char *field;
        } languages[] = {{"de_DE", "Bildwiederholfrequenz in Hz.", "Wert von refreshRate"},
                         {"fr_FR", "Fréquence de rafraîchissement en Hz.", "Valeur de refreshRate"},
                         {"en", "Refresh rate in Hz.", "Value of refreshRate"}};
        for (const auto &language : languages) {
            QVERIFY(switchTo(QString::fromLatin1(language.locale)));
            QVERIFY2(help().contains(QString::fromUtf8(language.description)), qPrintable(help()));
            QVERIFY2(valueField(QString::fromUtf8(language.field)), language.field);
        }
    }

    void switchRetranslatesEverything_data()
    {
        textsFitAtDefaultSize_data();
    }

    // Made in the language, and made in English then switched to it: the
    // same texts, page by page.
    void switchRetranslatesEverything()
    {
        QFETCH(QString, locale);
        const auto texts = [](VireoMainWindow &shown) {
            QStringList all = textsOf(&shown);
            all << QStringLiteral("help: ") + shown.view()->help()->helpText() << QStringLiteral("title: ") + shown.windowTitle();
            return all;
        };
        QVERIFY(TranslationManager::instance()->setLanguage(locale));
        // Every page made and visited once in both windows before the texts
        // are compared: a page's first visit changes what the index says.
        QStringList made;
        {
            auto window = makeWindow();
            QVERIFY(window);
            walk(*window, texts);
            made = walk(*window, texts);
        }
        QVERIFY(TranslationManager::instance()->setLanguage(QStringLiteral("en")));
        auto window = makeWindow();
        QVERIFY(window);
        walk(*window, texts);
        QVERIFY(switchTo(locale));
        const QStringList switched = walk(*window, texts);

        QStringList missing, stale;
        for (const QString &text : made)
            if (!switched.contains(text))
                missing << text;
        for (const QString &text : switched)
            if (!made.contains(text))
                stale << text;
        for (const QString &text : std::as_const(missing))
            qInfo().noquote() << "after the switch, not shown:" << text;
        for (const QString &text : std::as_const(stale))
            qInfo().noquote() << "after the switch, shown instead:" << text;
        QVERIFY(missing.isEmpty());
        QVERIFY(stale.isEmpty());
    }
};

int main(int argc, char *argv[])
{
    // The smallest screen the editor is made for.
    QTemporaryDir dir;
    if (!useOffscreenScreens(dir, {R"("name": "primary", "x": 0, "y": 0, "width": 1280, "height": 800)"}))
        return 1;
    QApplication app(argc, argv);
    TestWindowLanguage test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_windowlanguage.moc"
