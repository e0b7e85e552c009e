/*
 * Tests the list side of the files page: the FileListWidget table, FilesEditor switching between
 * list and details views, and the help and showFile handling of FilesPage and FilesFrame. Helpers
 * build unattached entries, read the table's paths in row order, find form controls by object
 * name, send a file manager's drag and drop, and fetch the tool buttons placed in table cells.
 * MarkingTranslator prefixes "~" to every text it translates, so a test can see which texts were
 * set again after a change of language. As with the details form, every dialog goes to
 * ScriptedDialogs, whose queued answers must all be used by the end of each test.
 */
#include "files/filedetailswidget.h"
#include "files/fileseditor.h"
#include "files/filelistwidget.h"
#include "files/filesframe.h"
#include "files/filespage.h"
#include "shared/editingsession.h"

#include <scripteddialogs.h>
#include <tamarin.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <QToolButton>
#include <QTranslator>

using Tamarin::MFile;

// Outside any namespace: Q_INIT_RESOURCE declares the set's function.
static void initResources()
{
    Q_INIT_RESOURCE(application);
}

namespace {

// The entry is not attached; callers pass it to addFile or putFile.
MFile *newFile(const QString &path, const QByteArray &content = {}, quint32 type = MFile::File)
{
    auto *file = new MFile;
    file->setPath(path);
    file->setContent(content);
    file->setType(type);
    return file;
}

// Paths are read in row order, so comparisons also check the table's sorting.
QStringList shownPaths(const QTableWidget *table)
{
    QStringList paths;
    for (int row = 0; row < table->rowCount(); ++row)
        paths << table->item(row, FileListWidget::PathColumn)->text();
    return paths;
}

// Looks up a line edit of the details form by object name; null when there is none.
QLineEdit *field(const FilesEditor &editor, const char *name)
{
    return editor.detailsView()->findChild<QLineEdit *>(name);
}

QPushButton *formButton(const FilesEditor &editor, const char *name)
{
    return editor.detailsView()->findChild<QPushButton *>(name);
}

// A drop of urls from a file manager onto widget.
bool drop(QWidget *widget, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    // As with a real drag, the enter event must be accepted first; a refused enter returns false
    // without any drop being sent.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &dropped);
    return dropped.isAccepted();
}

QToolButton *button(const QTableWidget *table, int row, int column)
{
    // Row buttons are index widgets placed over cells, not table items; null when the cell holds
    // no tool button.
    return qobject_cast<QToolButton *>(table->indexWidget(table->model()->index(row, column)));
}

// Marks every text it is asked for, so that a test sees which texts were set
// again after a change of language.
class MarkingTranslator final : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // "File" becomes "~File"; a text assembled from two translated parts carries two marks, as
        // "~Content size: ~2.00 KB" shows.
        return QStringLiteral("~") + QString::fromUtf8(sourceText);
    }
    // Reports false because no translation file is ever loaded into it.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestFilesEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initResources();
        // Turns off warnings from those two categories for the whole run.
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.kits.warning=false\ntamarin.defaults.warning=false"));
    }

    // Every question goes to a fresh script, so that an unexpected one fails
    // the test instead of waiting for a window.
    void init()
    {
        m_dialogs = std::make_unique<ScriptedDialogs>();
        Dialogs::install(m_dialogs.get());
    }

    void cleanup()
    {
        Dialogs::install(nullptr);
        QCOMPARE(m_dialogs->pendingAnswers(), 0);
    }

    void tableShowsTheAttachedEntries()
    {
        Tamarin::Registry registry;
        EditingSession session(&registry);
        registry.files()->addFile(newFile("/usr/share/big.bin", QByteArray(1536, 'x')));
        registry.files()->addFile(newFile("/etc/app.conf", "12345"));
        auto *link = newFile("/usr/bin/run");
        link->setSymlink("/opt/app/run");
        registry.files()->addFile(link);
        registry.files()->addFile(newFile("/opt/data", {}, MFile::Directory));
        // Asking for the files with the index makes the profile add its index entry; the table
        // must still list only the four attached entries, sorted by path.
        registry.files()->files(Tamarin::ProfileFiles::WithIndex); // generates the index entry
        FileListWidget list(&session);
        const QTableWidget *table = list.table();
        QCOMPARE(shownPaths(table), (QStringList{"/etc/app.conf", "/opt/data", "/usr/bin/run", "/usr/share/big.bin"}));
        // Sizes carry their unit.
        QCOMPARE(table->item(0, FileListWidget::SizeColumn)->text(), QStringLiteral("5 Bytes"));
        // 1536 bytes is 1536 / 1024 = 1.5 KB, shown with two decimals; 5 bytes stays in bytes.
        QCOMPARE(table->item(3, FileListWidget::SizeColumn)->text(), QStringLiteral("1.50 KB"));
        QCOMPARE(table->item(0, FileListWidget::PathColumn)->toolTip(), QStringLiteral("/etc/app.conf"));
        // Items can be selected but not edited in place.
        QCOMPARE(table->item(0, FileListWidget::PathColumn)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        const QStyle *style = list.style();
        const auto sameIcon = [](const QIcon &a, const QIcon &b) { return a.pixmap(16).toImage() == b.pixmap(16).toImage(); };
        // Row 1 is the directory and row 2 the link, each with the style's standard icon.
        QVERIFY(sameIcon(table->item(1, 0)->icon(), style->standardIcon(QStyle::SP_DirIcon)));
        QVERIFY(sameIcon(table->item(2, 0)->icon(), style->standardIcon(QStyle::SP_FileLinkIcon)));
        for (int row = 0; row < table->rowCount(); ++row) {
            QVERIFY(button(table, row, FileListWidget::RemoveColumn));
            QVERIFY(button(table, row, FileListWidget::EditColumn));
        }
        QCOMPARE(button(table, 0, FileListWidget::EditColumn)->toolTip(), QStringLiteral("File's details"));
        QCOMPARE(button(table, 0, FileListWidget::RemoveColumn)->toolTip(), QStringLiteral("Remove the file"));
    }

    // However the list changes (the form, another page, an undo), the table
    // follows, and keeps the selected entry selected.
    void tableFollowsTheProfile()
    {
        Tamarin::Registry registry;
        EditingSession session(&registry);
        registry.files()->addFile(newFile("/etc/b.conf"));
        FileListWidget list(&session);
        list.selectPath("/etc/b.conf");
        // Added through the session's edits, not the registry, yet the table follows and keeps
        // /etc/b.conf selected although its row moves from 0 to 1.
        session.edits()->putFile(std::unique_ptr<MFile>(newFile("/etc/a.conf")));
        QCOMPARE(shownPaths(list.table()), (QStringList{"/etc/a.conf", "/etc/b.conf"}));
        QCOMPARE(list.selectedPath(), QStringLiteral("/etc/b.conf"));
        session.edits()->removeFile("/etc/a.conf");
        QCOMPARE(shownPaths(list.table()), QStringList{"/etc/b.conf"});
    }

    void doubleClickAndButtonsOpenTheDetails_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("opens");
        QTest::newRow("path") << int(FileListWidget::PathColumn) << true;
        QTest::newRow("size") << int(FileListWidget::SizeColumn) << true;
        // A double click on a button column must not open the form.
        QTest::newRow("remove button") << int(FileListWidget::RemoveColumn) << false;
        QTest::newRow("edit button") << int(FileListWidget::EditColumn) << false;
    }

    void doubleClickAndButtonsOpenTheDetails()
    {
        QFETCH(int, column);
        QFETCH(bool, opens);
        Tamarin::Registry registry;
        EditingSession session(&registry);
        registry.files()->addFile(newFile("/etc/a.conf"));
        registry.files()->addFile(newFile("/etc/b.conf"));
        FilesEditor editor(&session);
        // Row 1 is /etc/b.conf once the rows are sorted.
        editor.listView()->onCellDoubleClicked(1, column);
        QCOMPARE(editor.views()->currentWidget() == editor.detailsView(), opens);
        if (opens)
            QCOMPARE(editor.detailsView()->editedPath(), QStringLiteral("/etc/b.conf"));

        // Back to the list before trying the edit button of the same row.
        editor.openFileList();
        button(editor.listView()->table(), 1, FileListWidget::EditColumn)->click();
        QCOMPARE(editor.views()->currentWidget(), editor.detailsView());
        QCOMPARE(editor.detailsView()->editedPath(), QStringLiteral("/etc/b.conf"));
    }

    // From the keyboard, the table is one stop: Return opens the selected
    // entry, Delete asks to remove it.
    void keyboardOnTheTable()
    {
        Tamarin::Registry registry;
        EditingSession session(&registry);
        registry.files()->addFile(newFile("/etc/a.conf"));
        registry.files()->addFile(newFile("/etc/b.conf"));
        FilesEditor editor(&session);
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QTableWidget *table = editor.listView()->table();
        // With no tab navigation inside it and row buttons that take no focus, the table is a
        // single tab stop.
        QVERIFY(!table->tabKeyNavigation());
        QCOMPARE(button(table, 0, FileListWidget::EditColumn)->focusPolicy(), Qt::NoFocus);
        table->setFocus();
        editor.listView()->selectPath("/etc/b.conf");
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(editor.views()->currentWidget(), editor.detailsView());
        QCOMPARE(editor.detailsView()->editedPath(), QStringLiteral("/etc/b.conf"));

        formButton(editor, "cancelButton")->click();
        QCOMPARE(editor.views()->currentWidget(), editor.listView());
        table->setFocus();
        editor.listView()->selectPath("/etc/a.conf");
        // Delete asks first; the Ok answer removes /etc/a.conf.
        m_dialogs->answerButton(QMessageBox::Ok);
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(shownPaths(table), QStringList{"/etc/b.conf"});
    }

    void removalAsksFirst()
    {
        Tamarin::Registry registry;
        EditingSession session(&registry);
        registry.files()->addFile(newFile("/etc/a.conf"));
        registry.files()->addFile(newFile("/etc/b.conf"));
        FileListWidget list(&session);
        QSignalSpy edited(session.edits(), &ProfileEdits::edited);
        // Two answers queued: Cancel for the first click, Ok for the second.
        m_dialogs->answerButton(QMessageBox::Cancel).answerButton(QMessageBox::Ok);
        button(list.table(), 0, FileListWidget::RemoveColumn)->click();
        QCOMPARE(m_dialogs->asked.size(), 1);
        QCOMPARE(m_dialogs->asked[0].icon, QMessageBox::Question);
        QCOMPARE(m_dialogs->asked[0].text, QStringLiteral("Please, confirm you want to remove:<br><br>/etc/a.conf"));
        QCOMPARE(m_dialogs->asked[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(shownPaths(list.table()).size(), 2);
        QVERIFY(registry.files()->findFile("/etc/a.conf"));
        QCOMPARE(edited.count(), 0);

        button(list.table(), 0, FileListWidget::RemoveColumn)->click();
        QCOMPARE(m_dialogs->asked.size(), 2);
        QVERIFY(!registry.files()->findFile("/etc/a.conf"));
        QCOMPARE(shownPaths(list.table()), QStringList{"/etc/b.conf"});
        QCOMPARE(edited.count(), 1);
    }

    void addingAnEntry()
    {
        Tamarin::Registry registry;
        EditingSession session(&registry);
        FilesEditor editor(&session);
        // Add opens an empty form; nothing is attached until Apply.
        editor.listView()->addButton()->click();
        FileDetailsWidget *details = editor.detailsView();
        QCOMPARE(editor.views()->currentWidget(), details);
        QVERIFY(details->isEditing());
        QVERIFY(details->editedPath().isEmpty());
        QVERIFY(registry.files()->isEmpty());
        field(editor, "pathEdit")->setText("/etc/app.conf");
        formButton(editor, "applyButton")->click();
        QCOMPARE(editor.views()->currentWidget(), editor.listView());
        QCOMPARE(shownPaths(editor.listView()->table()), QStringList{"/etc/app.conf"});
        // After applying, the list is shown again with the new entry selected.
        QCOMPARE(editor.listView()->selectedPath(), QStringLiteral("/etc/app.conf"));
    }

    void savingOverAnExistingPathReplacesIt_data()
    {
        QTest::addColumn<QString>("edited"); // empty: a new entry
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("new entry") << QString() << QByteArray();
        // Renaming /etc/a.conf onto /etc/m.conf replaces m with a's content "a".
        QTest::newRow("renamed entry before it") << "/etc/a.conf" << QByteArray("a");
        QTest::newRow("renamed entry after it") << "/etc/z.conf" << QByteArray("z");
    }

    void savingOverAnExistingPathReplacesIt()
    {
        QFETCH(QString, edited);
        QFETCH(QByteArray, content);
        Tamarin::Registry registry;
        EditingSession session(&registry);
        registry.files()->addFile(newFile("/etc/a.conf", "a"));
        registry.files()->addFile(newFile("/etc/m.conf", "m"));
        registry.files()->addFile(newFile("/etc/z.conf", "z"));
        FilesEditor editor(&session);
        if (edited.isEmpty())
            editor.openFileDetails();
        else
            editor.openFileDetails(edited);
        field(editor, "pathEdit")->setText("/etc/m.conf");
        editor.detailsView()->saveEditedFile();
        const QList<MFile *> files = registry.files()->files(Tamarin::ProfileFiles::Attached);
        // A new entry saved as /etc/m.conf replaces the old one and leaves 3 entries, m now empty;
        // a rename onto it leaves 2.
        QCOMPARE(files.size(), edited.isEmpty() ? 3 : 2);
        QCOMPARE(registry.files()->findFile("/etc/m.conf")->content(), content);
        QVERIFY(edited.isEmpty() || !registry.files()->findFile(edited));
        // A replaced path shows as one row, never two.
        QCOMPARE(shownPaths(editor.listView()->table()).count("/etc/m.conf"), 1);
    }

    void cancelLeavesAnExistingEntryUntouched()
    {
        Tamarin::Registry registry;
        EditingSession session(&registry);
        MFile *file = newFile("/etc/app.conf", "abc");
        registry.files()->addFile(file);
        FilesEditor editor(&session);
        editor.openFileDetails("/etc/app.conf");
        field(editor, "pathEdit")->setText("/etc/other.conf");
        field(editor, "permissionsEdit")->setText("777");
        // Changes the type at index 1 and sets a link target, none of which Cancel may keep.
        editor.detailsView()->findChild<QComboBox *>("typeCombo")->setCurrentIndex(1);
        field(editor, "linkEdit")->setText("/x");
        formButton(editor, "cancelButton")->click();
        QCOMPARE(editor.views()->currentWidget(), editor.listView());
        QCOMPARE(registry.files()->findFile("/etc/app.conf"), file);
        QCOMPARE(file->permissions(), 0x644u);
        QCOMPARE(file->type(), quint32(MFile::File));
        QCOMPARE(file->content(), QByteArray("abc"));
    }

    void theIndexEntryNeverShows()
    {
        Tamarin::Registry registry;
        EditingSession session(&registry);
        registry.files()->addFile(newFile("/etc/app.conf"));
        // The index entry is attached directly under indexPath, yet the table must not show it.
        registry.files()->addFile(newFile(Tamarin::ProfileFiles::indexPath(), "/etc/app.conf\n"));
        FilesEditor editor(&session);
        QCOMPARE(shownPaths(editor.listView()->table()), QStringList{"/etc/app.conf"});
    }

    // The form holds a copy, which a reset leaves alone: applying it after a
    // platform change puts it into the profile as it then is.
    void aResetRebuildsTheTableAndKeepsTheForm()
    {
        Tamarin::Registry registry;
        EditingSession session(&registry);
        registry.files()->addFile(newFile("/etc/a.conf", "a"));
        registry.files()->addFile(newFile("/etc/b.conf", "b"));
        FilesEditor editor(&session);
        editor.openFileDetails("/etc/b.conf");
        field(editor, "permissionsEdit")->setText("600");

        // The platform change empties the profile: the table has no rows left, while the open form
        // stays.
        registry.setPlatform(Tamarin::Platform(), QStringLiteral("standard"));
        QCOMPARE(editor.listView()->table()->rowCount(), 0);
        QCOMPARE(editor.views()->currentWidget(), editor.detailsView());
        // Applying puts the form's copy into the emptied profile, with permissions 0x600 and the
        // content "b" it was opened with.
        editor.detailsView()->saveEditedFile();
        const MFile *saved = registry.files()->findFile("/etc/b.conf");
        QVERIFY(saved);
        QCOMPARE(saved->permissions(), 0x600u);
        QCOMPARE(saved->content(), QByteArray("b"));
        QCOMPARE(shownPaths(editor.listView()->table()), QStringList{"/etc/b.conf"});
    }

    // Files dropped from a file manager are attached one after the other,
    // each through the form, its path proposed from its name; folders and
    // files that cannot be read are left out.
    void droppedFilesAreAttachedThroughTheForm()
    {
        QTemporaryDir dir;
        const auto write = [&dir](const QString &name, const QByteArray &content) {
            QFile file(dir.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() ? file.fileName() : QString();
        };
        const QString first = write("first.conf", "one");
        const QString second = write("second.conf", "two");
        const QString unreadable = write("secret.key", "key");
        QVERIFY(!first.isEmpty() && !second.isEmpty() && !unreadable.isEmpty());
        // Only write permission for the owner, so the file cannot be read unless the user is root.
        QFile::setPermissions(unreadable, QFileDevice::WriteOwner);
        QVERIFY(QDir(dir.path()).mkdir("folder"));

        Tamarin::Registry registry;
        EditingSession session(&registry);
        FilesEditor editor(&session);
        // Not a local file: refused.
        QVERIFY(!drop(&editor, {QUrl("https://example.com/file.conf")}));

        // Whoever may read anything (root) gets a form for it as well.
        const bool unreadableIsRead = QFile(unreadable).open(QIODevice::ReadOnly);
        if (!unreadableIsRead)
            m_dialogs->answerButton(QMessageBox::Ok);
        // Four URLs: the unreadable file gives an error or, when readable, a form that is
        // cancelled; the folder is skipped; the two readable files each get a form in turn.
        QVERIFY(drop(&editor, {QUrl::fromLocalFile(unreadable), QUrl::fromLocalFile(first),
                               QUrl::fromLocalFile(dir.filePath("folder")), QUrl::fromLocalFile(second)}));
        if (unreadableIsRead) {
            formButton(editor, "cancelButton")->click();
        } else {
            QCOMPARE(m_dialogs->asked.size(), 1);
            QCOMPARE(m_dialogs->asked[0].text, QStringLiteral("Impossible to open the file:<br><br>%1").arg(unreadable));
        }

        QCOMPARE(editor.views()->currentWidget(), editor.detailsView());
        // The proposed path is "/" followed by the file's name.
        QCOMPARE(field(editor, "pathEdit")->text(), QStringLiteral("/first.conf"));
        QVERIFY(registry.files()->isEmpty()); // the form asks first
        field(editor, "pathEdit")->setText("/etc/first.conf");
        formButton(editor, "applyButton")->click();
        QCOMPARE(registry.files()->findFile("/etc/first.conf")->content(), QByteArray("one"));

        // The next one follows at once.
        QCOMPARE(editor.views()->currentWidget(), editor.detailsView());
        QCOMPARE(field(editor, "pathEdit")->text(), QStringLiteral("/second.conf"));
        formButton(editor, "cancelButton")->click();
        QCOMPARE(editor.views()->currentWidget(), editor.listView());
        // After the last form is cancelled no dropped file is left waiting.
        QCOMPARE(editor.pendingFiles(), 0);
        QCOMPARE(shownPaths(editor.listView()->table()), QStringList{"/etc/first.conf"});
    }

    void showFileComesForward()
    {
        Tamarin::Registry registry;
        EditingSession session(&registry);
        registry.files()->addFile(newFile("/etc/a.conf"));
        registry.files()->addFile(newFile("/etc/b.conf"));
        FilesPage page(&session);
        QSignalSpy shown(&page, &WizardPage::showRequested);
        // The session's showFile makes the page ask to be shown and opens the entry's details with
        // its row selected.
        emit session.showFile("/etc/b.conf");
        QCOMPARE(shown.count(), 1);
        FilesEditor *editor = page.frame()->editor();
        QCOMPARE(editor->views()->currentWidget(), editor->detailsView());
        QCOMPARE(editor->detailsView()->editedPath(), QStringLiteral("/etc/b.conf"));
        QCOMPARE(editor->listView()->selectedPath(), QStringLiteral("/etc/b.conf"));
    }

    void pageAndFrameHelp()
    {
        Tamarin::Registry registry;
        EditingSession session(&registry);
        FilesPage page(&session);
        QCOMPARE(page.title(), QStringLiteral("Files"));
        QVERIFY(page.description().isEmpty());
        const FilesFrame *frame = page.frame();
        QCOMPARE(frame->title(), QStringLiteral("Additional Configuration Files"));
        QVERIFY(frame->icon().isNull());
        const QString help = frame->helpText();
        QVERIFY(help.startsWith("<p><b>Additional Configuration Files</b></p><p>From this dialog"));
        // The fixed help has five paragraphs.
        QCOMPARE(help.count("<p>"), 5);
        QVERIFY(help.endsWith("if a new profile is installed.</p>"));
        QCOMPARE(page.helpText(), help);

        // The sidebar hears of the page's help only while the page is shown.
        QSignalSpy sidebar(&page, &FilesPage::helpChanged);
        // While the page is not active, new context infos extend the frame's help but emit nothing
        // on the page.
        emit frame->editor()->newContextInfos("<p>More.</p>");
        QCOMPARE(sidebar.count(), 0);
        QCOMPARE(frame->helpText(), help + "<p>More.</p>");
        page.activate();
        emit frame->editor()->newContextInfos("<p>Other.</p>");
        QCOMPARE(sidebar.count(), 1);
        QCOMPARE(sidebar.at(0).at(0).toString(), help + "<p>Other.</p>");
    }

    void textsFollowTheLanguage()
    {
        Tamarin::Registry registry;
        EditingSession session(&registry);
        registry.files()->addFile(newFile("/etc/app.conf", QByteArray(2048, 'x')));
        FilesEditor editor(&session);
        editor.openFileDetails("/etc/app.conf");
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Delivers at once the LanguageChange events that installing the translator posted, so the
        // widgets retranslate before their texts are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QTableWidget *table = editor.listView()->table();
        const FileDetailsWidget *details = editor.detailsView();
        const QString addText = editor.listView()->addButton()->text();
        const QString sizeText = table->item(0, FileListWidget::SizeColumn)->text();
        const QString editTip = button(table, 0, FileListWidget::EditColumn)->toolTip();
        const QString applyText = details->findChild<QPushButton *>("applyButton")->text();
        const QString typeText = details->findChild<QComboBox *>("typeCombo")->currentText();
        const QString sizeLabel = details->findChild<QLabel *>("fileContentSize")->text();
        // Every text is read before the translator is removed, since removing it posts another
        // change of language.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(addText, QStringLiteral("~Add a file"));
        QCOMPARE(sizeText, QStringLiteral("~2.00 KB"));
        QCOMPARE(editTip, QStringLiteral("~File's details"));
        QCOMPARE(applyText, QStringLiteral("~Apply"));
        QCOMPARE(typeText, QStringLiteral("~File"));
        // The label is built from two translated parts, hence two marks.
        QCOMPARE(sizeLabel, QStringLiteral("~Content size: ~2.00 KB"));
    }

private:
    // Replaced in each init; cleanup uninstalls it first.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

QTEST_MAIN(TestFilesEditor)
#include "tst_fileseditor.moc"
