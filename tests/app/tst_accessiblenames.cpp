// Every control of the editor says what it is to a screen reader: the whole
// window is walked page by page, in the states that show more controls (the
// file form of each kind of entry, the context menu, the search's list, the
// review's tabs), and every dialog the pages open through the dialog seam.
// A control whose accessible name is empty fails the test with its place.

#include "vireo.h"
#include "vireomainwindow.h"

#include <briskshell.h>
#include <defaultsetresources.h>
#include <tamarin.h>
#include <indexview.h>
#include <mainview.h>
#include <scripteddialogs.h>
#include <titlebar.h>

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QHash>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

namespace {

// What a user reaches with the keyboard or works with the mouse. Scroll bars
// belong to the view they scroll, which is named; a header is read through
// its view, as the view's column headers; a part that passes its focus on
// (a spin box's text field) is read as the control that takes it.
bool isControl(const QWidget *widget)
{
    if (qobject_cast<const QScrollBar *>(widget) || qobject_cast<const QHeaderView *>(widget) || widget->focusProxy())
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTabBar *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget) || (widget->focusPolicy() & Qt::TabFocus);
}

// The rows, cells and headers of an item view, as far as they are read.
bool isItem(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Cell:
    case QAccessible::ColumnHeader:
    case QAccessible::RowHeader:
    case QAccessible::TreeItem:
    case QAccessible::ListItem:
    case QAccessible::Row:
        return true;
    default:
        return false;
    }
}

// Where a widget is, for the failure message: its class and name, then its
// ancestors up to the window.
QString placeOf(const QWidget *widget)
{
    QStringList chain;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        QString step = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty())
            step += QStringLiteral(" \"%1\"").arg(w->objectName());
        chain << step;
        if (w->isWindow())
            break;
    }
    return chain.join(QStringLiteral(" < "));
}

// Collects the controls that a screen reader could only call by their kind.
class NameAudit
{
public:
    // Every shown control of window, in the state named by where.
    void walk(const QString &where, QWidget *window)
    {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *widget : std::as_const(widgets)) {
            if (!widget->isVisible())
                continue;
            if (auto *menu = qobject_cast<QMenu *>(widget))
                checkMenu(where, menu);
            if (!isControl(widget))
                continue;
            ++m_controls;
            check(where, widget);
            if (auto *view = qobject_cast<QAbstractItemView *>(widget))
                checkItems(where, view);
        }
    }

    // The actions of a menu; it need not be shown.
    void checkMenu(const QString &where, QMenu *menu)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; face && i < face->childCount(); ++i) {
            QAccessibleInterface *item = face->child(i);
            if (!item || item->role() == QAccessible::Separator || item->state().invisible)
                continue;
            ++m_controls;
            if (item->text(QAccessible::Name).trimmed().isEmpty())
                fail(where, QStringLiteral("item %1 of the menu %2").arg(i).arg(placeOf(menu)));
        }
    }

    int controls() const { return m_controls; }
    const QStringList &unnamed() const { return m_unnamed; }

private:
    void check(const QString &where, QWidget *widget)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        QString name = face ? face->text(QAccessible::Name).trimmed() : QString();
        // On Linux a combo box is named by its current value; what it is comes
        // from its own name or from the label that names it.
        if (qobject_cast<QComboBox *>(widget) && widget->accessibleName().isEmpty()
            && face->relations(QAccessible::Label).isEmpty())
            name.clear();
        if (name.isEmpty())
            fail(where, placeOf(widget));
    }

    // Every header names its column, and every row its first cell; a value
    // further along may well be empty. The first rows are enough: they come
    // from the same model code as the rest.
    void checkItems(const QString &where, QAbstractItemView *view)
    {
        constexpr int enough = 300;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(view);
        const int count = face ? qMin(face->childCount(), enough) : 0;
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface *item = face->child(i);
            if (!item || !isItem(item->role()) || item->state().invisible)
                continue;
            const bool header = item->role() == QAccessible::ColumnHeader || item->role() == QAccessible::RowHeader;
            const QAccessibleTableCellInterface *cell = item->tableCellInterface();
            if (!header && cell && cell->columnIndex() > 0)
                continue;
            if (item->text(QAccessible::Name).trimmed().isEmpty())
                fail(where, QStringLiteral("item %1 (role %2) of %3").arg(i).arg(int(item->role())).arg(placeOf(view)));
        }
        // With no screen reader listening, Qt does not tell the view's
        // interface of model changes: the next walk reads the rows anew.
        if (face)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }

    // Each control once, in the first state it was seen in.
    void fail(const QString &where, const QString &what)
    {
        if (m_reported.contains(what))
            return;
        m_reported.insert(what);
        m_unnamed << where + QStringLiteral(": ") + what;
    }

    int m_controls = 0;
    QStringList m_unnamed;
    QSet<QString> m_reported;
};

// A setting of each shape of value (the shape picks the value's field),
// found in the registry; a list's template is no row of the tree. Working
// out a rule can take a while, and many settings share theirs.
QMap<int, QString> settingOfEachShape(const Tamarin::Registry &registry)
{
    using Shape = Tamarin::ValueRule::Shape;
    constexpr int shapes = 8;      // every shape of a value, Nothing aside
    constexpr int plainShapes = 6; // the shapes of values that are no secret
    int plainShapesFound = 0;
    QMap<int, QString> found;
    QHash<QPair<int, QString>, int> shapeOfRule;
    QList<QPair<const Tamarin::Node *, QString>> pending{
        {registry.top()->child(QStringLiteral("root")), QStringLiteral("root")}};
    while (!pending.isEmpty() && found.size() < shapes) {
        const auto [node, path] = pending.takeFirst();
        for (const Tamarin::Node *child : node->children()) {
            if (child->name() != Tamarin::UuidDefaultsDir::templateName())
                pending.append({child, path + QLatin1Char('/') + child->name()});
        }
        const auto *key = dynamic_cast<const Tamarin::NodeKey *>(node);
        if (!key)
            continue;
        // Secrets are told by their type alone; the rest only while a shape
        // of theirs is still missing. A number's range takes the longest to
        // work out: once numbers have shown both their fields, the others are
        // passed over.
        const bool secret = key->valueType() == Tamarin::TypeRc4 || key->valueType() == Tamarin::TypeCrypt;
        if ((!secret && plainShapesFound == plainShapes)
            || (key->valueType() == Tamarin::TypeNumber && found.contains(int(Shape::WholeNumber))
                && found.contains(int(Shape::Choice))))
            continue;
        const QPair<int, QString> rule(key->valueType(), key->regexp());
        if (!shapeOfRule.contains(rule))
            shapeOfRule.insert(rule, int(Tamarin::ValueRule(key->valueType(), key->regexp()).shape()));
        const int shape = shapeOfRule.value(rule);
        // A key with no value at all gets the text field; a date field needs a date.
        if (shape == int(Shape::Nothing)
            || (shape == int(Shape::Date) && !Tamarin::ValueRule::isDateText(key->value(Tamarin::ModeUser))))
            continue;
        if (!found.contains(shape)) {
            found.insert(shape, path);
            plainShapesFound += secret ? 0 : 1;
        }
    }
    return found;
}

// The row of a setting in a tree of names, followed name by name.
QModelIndex rowOfPath(const QAbstractItemModel *model, const QString &path)
{
    QModelIndex row;
    for (const QString &name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QModelIndexList found = model->match(model->index(0, 0, row), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        if (found.isEmpty())
            return {};
        row = found.constFirst();
    }
    return row;
}

QPushButton *indexEntry(BriskMainWindow &window, const QString &title)
{
    for (QPushButton *entry : window.view()->index()->findChildren<QPushButton *>()) {
        if (entry->text() == title)
            return entry;
    }
    return nullptr;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class TestAccessibleNames : public QObject
{
    Q_OBJECT

public:
    explicit TestAccessibleNames(QString otherProfile) : m_otherProfile(std::move(otherProfile)) {}

private slots:
    void everyControlNamed();

private:
    // Opens the page of the index entry title and walks it.
    void visit(const QString &title);
    void walkFiles();
    void walkRegistry();
    void walkFinish();
    void leaveFileForm();

    QString m_otherProfile;
    BriskMainWindow *m_window = nullptr;
    EditingSession *m_session = nullptr;
    NameAudit m_audit;
};

void TestAccessibleNames::visit(const QString &title)
{
    QPushButton *entry = indexEntry(*m_window, title);
    QVERIFY2(entry, qPrintable(title));
    entry->click();
    settle();
    m_audit.walk(title, m_window);
}

void TestAccessibleNames::everyControlNamed()
{
    QStandardPaths::setTestModeEnabled(true);
    initBriskShell(QStringLiteral("Rirezav Ivuzov"), QString());
    Q_INIT_RESOURCE(application);
    initDefaultSets();
    auto reading = Vireo::startAside(QCoreApplication::arguments());
    VireoMainWindow window{QString(), 1280};
    m_window = &window;
    m_session = Vireo::instance()->session();
    window.addWizardPages(m_session);
    window.resize(1280, 800);
    QVERIFY(Vireo::instance()->adopt(reading.get()).isEmpty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    m_audit.walk(QStringLiteral("Title page"), &window);

    // The shell's own parts: the title bar's menus and the about box.
    TitleBar *titleBar = window.view()->titleBar();
    for (QPushButton *button : titleBar->findChildren<QPushButton *>()) {
        if (button->menu())
            m_audit.checkMenu(QStringLiteral("Title bar"), button->menu());
    }
    {
        ScopedDialogs dialogs;
        dialogs->onModal = [this](QDialog *dialog) {
            dialog->show();
            m_audit.walk(QStringLiteral("About box"), dialog);
            dialog->accept();
        };
        titleBar->aboutButton()->click();
        QCOMPARE(dialogs->asked.size(), 1);
    }

    visit(QStringLiteral("Platform"));
    {
        // The preview of a platform change, left without applying it.
        auto *versions = window.findChild<QComboBox *>(QStringLiteral("versionCombo"));
        QVERIFY(versions);
        ScopedDialogs dialogs;
        dialogs->onModal = [this](QDialog *dialog) {
            dialog->show();
            settle();
            m_audit.walk(QStringLiteral("Platform change preview"), dialog);
            dialog->reject();
        };
        versions->setCurrentIndex(versions->findData(0x200u));
        QCOMPARE(dialogs->asked.size(), 1);
    }
    visit(QStringLiteral("Connection"));
    visit(QStringLiteral("Registry"));
    walkRegistry();
    visit(QStringLiteral("Files"));
    walkFiles();
    visit(QStringLiteral("Finish"));
    walkFinish();

    // Another profile, opened from the title page, brings a link and a
    // directory among the attached files: the form shows each kind.
    visit(QStringLiteral("Rirezav Ivuzov"));
    {
        ScopedDialogs dialogs;
        dialogs->answerFile(m_otherProfile);
        auto *body = window.findChild<QLabel *>(QStringLiteral("Body"));
        QVERIFY(body);
        emit body->linkActivated(QStringLiteral("loadProfile"));
        QCOMPARE(dialogs->pendingAnswers(), 0);
    }
    QCOMPARE(m_session->registry()->profilePath(), m_otherProfile);
    auto *recent = window.findChild<QWidget *>(QStringLiteral("RecentProfiles"));
    QVERIFY(recent && recent->isVisible());
    m_audit.walk(QStringLiteral("Title page, a profile opened"), &window);
    visit(QStringLiteral("Files"));
    for (const QString &path : {QStringLiteral("/usr/bin/tool"), QStringLiteral("/var/lib/app")}) {
        emit m_session->showFile(path);
        settle();
        m_audit.walk(QStringLiteral("Files, the form of ") + path, m_window);
        leaveFileForm();
    }

    // Enough of the editor was seen for the walk to mean something.
    QVERIFY2(m_audit.controls() > 60, qPrintable(QString::number(m_audit.controls())));
    for (const QString &unnamed : m_audit.unnamed())
        qWarning("Without an accessible name: %s", qPrintable(unnamed));
    QVERIFY2(m_audit.unnamed().isEmpty(),
             qPrintable(QStringLiteral("%1 controls without an accessible name, listed above").arg(m_audit.unnamed().size())));
}

void TestAccessibleNames::walkRegistry()
{
    auto *tree = m_window->findChild<QTreeView *>(QStringLiteral("registryTree"));
    auto *showAll = m_window->findChild<QCheckBox *>(QStringLiteral("showAllSettings"));
    QVERIFY(tree && showAll);
    showAll->setChecked(true);
    settle();

    // A setting of each shape of value selected, as a user would: each has a
    // field of its own, and the password's field a dialog.
    ScopedDialogs dialogs;
    dialogs->onModal = [this](QDialog *dialog) {
        dialog->show();
        settle();
        m_audit.walk(QStringLiteral("Registry, ") + dialog->windowTitle(), dialog);
        dialog->reject();
    };
    const QMap<int, QString> oneOfEachShape = settingOfEachShape(*m_session->registry());
    QSet<QByteArray> kinds;
    for (const QString &path : std::as_const(oneOfEachShape)) {
        const QModelIndex index = rowOfPath(tree->model(), path);
        QVERIFY2(index.isValid(), qPrintable(path));
        tree->setCurrentIndex(index);
        settle();
        auto *editor = m_window->findChild<QWidget *>(QStringLiteral("valueEditor"));
        QVERIFY(editor);
        kinds.insert(editor->metaObject()->className());
        m_audit.walk(QStringLiteral("Registry, a setting edited by ") + QLatin1String(editor->metaObject()->className()),
                     m_window);
        for (QPushButton *button : editor->findChildren<QPushButton *>())
            button->click();
    }
    QStringList seen;
    for (const QByteArray &kind : std::as_const(kinds))
        seen << QString::fromLatin1(kind);
    QVERIFY2(kinds.size() >= 5, qPrintable(QStringLiteral("fields seen: ") + seen.join(QStringLiteral(", "))));
    // The password's field asks for the password in a dialog of its own.
    QVERIFY(kinds.contains("PasswordHashEditor"));
    QVERIFY(!dialogs->asked.isEmpty());

    // The search's list of words.
    auto *search = m_window->findChild<QLineEdit *>(QStringLiteral("searchField"));
    QVERIFY(search);
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("host"));
    settle();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top != m_window)
            m_audit.walk(QStringLiteral("Registry, the search's words"), top);
    }
    QTest::keyClick(search, Qt::Key_Escape);
    search->clear();
    settle();

    // The context menu of a directory, with its actions named for the place.
    tree->setCurrentIndex(tree->model()->index(0, 0));
    tree->setFocus();
    QWidget *menuOwner = tree->parentWidget();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(10, 10), tree->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(menuOwner, &menuKey);
    settle();
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    m_audit.checkMenu(QStringLiteral("Registry, a directory's menu"), menu);
    menu->close();
    showAll->setChecked(false);
}

void TestAccessibleNames::walkFiles()
{
    // The form of a new entry, as a file and as a link.
    auto *add = m_window->findChild<QPushButton *>(QStringLiteral("addFileButton"));
    QVERIFY(add);
    add->click();
    settle();
    m_audit.walk(QStringLiteral("Files, a new entry"), m_window);
    auto *types = m_window->findChild<QComboBox *>(QStringLiteral("typeCombo"));
    QVERIFY(types && types->count() >= 2);
    types->setCurrentIndex(1);
    settle();
    m_audit.walk(QStringLiteral("Files, a new link"), m_window);
    leaveFileForm();
    settle();
    QVERIFY(add->isVisible());
    // An attached file's form.
    emit m_session->showFile(QStringLiteral("/etc/motd"));
    settle();
    m_audit.walk(QStringLiteral("Files, the form of /etc/motd"), m_window);
    leaveFileForm();
    settle();
}

void TestAccessibleNames::leaveFileForm()
{
    auto *cancel = m_window->findChild<QPushButton *>(QStringLiteral("cancelButton"));
    QVERIFY(cancel && cancel->isVisible());
    cancel->click();
    settle();
}

void TestAccessibleNames::walkFinish()
{
    // The fixture's problems are listed above the changes.
    auto *problems = m_window->findChild<QWidget *>(QStringLiteral("problemList"));
    QVERIFY(problems && problems->isVisible());
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("reviewTabs"));
    QVERIFY(tabs && tabs->count() >= 2);
    for (int tab = 1; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        settle();
        m_audit.walk(QStringLiteral("Finish, the tab ") + tabs->tabText(tab), m_window);
    }
    tabs->setCurrentIndex(0);
}

int main(int argc, char *argv[])
{
    // The editor reads "--infile" from the application's arguments, which the
    // test runner must not see.
    QTemporaryDir work;
    const QString profile = work.filePath("review.xml");
    const QString other = work.filePath("edited.xml");
    QFile::copy(QStringLiteral(TEST_DATA_DIR "/profiles/review.xml"), profile);
    QFile::copy(QStringLiteral(TEST_DATA_DIR "/profiles/edited.xml"), other);
    QList<QByteArray> appArguments{argv[0], "--infile", QFile::encodeName(profile)};
    QList<char *> pointers;
    for (QByteArray &argument : appArguments)
        pointers << argument.data();
    int appArgc = int(pointers.size());
    QApplication app(appArgc, pointers.data());
    TestAccessibleNames test(other);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessiblenames.moc"
