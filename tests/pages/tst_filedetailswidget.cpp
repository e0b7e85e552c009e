/*
 * Tests FileDetailsWidget, the form that edits one attached file entry of a profile. Fixture
 * builds a Registry, its EditingSession, the widget and a Form that looks up the widget's controls
 * by object name; edit() attaches an entry and opens the form on it. ScriptedDialogs replaces
 * every dialog: each test queues the answers it expects, reads what was asked from asked, and
 * cleanup fails when a queued answer went unused. The tests cover checking of path and permissions
 * as they are typed, edits held in a copy until applied, changes of kind, and import and export
 * through file dialogs.
 */
#include "files/filedetailswidget.h"
#include "shared/editingsession.h"

#include <scripteddialogs.h>
#include <tamarin.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Tamarin::MFile;

// Outside any namespace: Q_INIT_RESOURCE declares the set's function.
static void initResources()
{
    // Makes the application's compiled-in resources available; initTestCase calls it before any
    // widget is built.
    Q_INIT_RESOURCE(application);
}

namespace {

// The controls of one form, found by their object names.
struct Form {
    // A control whose object name is not found leaves a null pointer here, which the tests then
    // dereference.
    explicit Form(FileDetailsWidget &widget)
        : path(widget.findChild<QLineEdit *>("pathEdit"))
        , type(widget.findChild<QComboBox *>("typeCombo"))
        , owner(widget.findChild<QComboBox *>("ownerCombo"))
        , group(widget.findChild<QComboBox *>("groupCombo"))
        , permissions(widget.findChild<QLineEdit *>("permissionsEdit"))
        , link(widget.findChild<QLineEdit *>("linkEdit"))
        , contentSize(widget.findChild<QLabel *>("fileContentSize"))
        , importButton(widget.findChild<QPushButton *>("importButton"))
        , exportButton(widget.findChild<QPushButton *>("exportButton"))
        , applyButton(widget.findChild<QPushButton *>("applyButton"))
        , pathReason(widget.findChild<QLabel *>("pathReason"))
        , permissionsReason(widget.findChild<QLabel *>("permissionsReason"))
    {
    }

    // Selects by the item's data, the MFile kind, not by its text; a kind the combo lacks gives
    // index -1 and clears the selection.
    void chooseType(quint32 kind) { type->setCurrentIndex(type->findData(kind)); }

    QLineEdit *path;
    QComboBox *type;
    QComboBox *owner;
    QComboBox *group;
    QLineEdit *permissions;
    QLineEdit *link;
    QLabel *contentSize;
    QPushButton *importButton;
    QPushButton *exportButton;
    QPushButton *applyButton;
    QLabel *pathReason;
    QLabel *permissionsReason;
};

// A registry with its session, and the form on it.
struct Fixture {
    Fixture() = default;
    // Attaches an entry to the profile and opens the form on it.
    MFile *edit(const QString &path, const QByteArray &content = {}, quint32 type = MFile::File)
    {
        // The entry itself goes into the profile's list; the returned pointer is that entry, not
        // the copy the form edits.
        auto *file = new MFile;
        file->setPath(path);
        file->setContent(content);
        file->setType(type);
        registry.files()->addFile(file);
        widget.setFile(file);
        return file;
    }
    const MFile *entry(const QString &path) const { return registry.files()->findFile(path); }

    // Declared in the order of their dependencies: the session takes the registry, the widget the
    // session and the form the widget, so they are built in that order and destroyed in reverse.
    Tamarin::Registry registry;
    EditingSession session{&registry};
    FileDetailsWidget widget{&session};
    Form form{widget};
};

// Returns an empty string when the file cannot be opened or not every byte is written; callers
// check with isEmpty.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString fileName = dir.filePath(name);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return fileName;
}

} // namespace

class TestFileDetailsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initResources(); }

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
        // Any answer that was queued but never asked for fails the test here.
        QCOMPARE(m_dialogs->pendingAnswers(), 0);
    }

    void newEntryDefaults()
    {
        Fixture fixture;
        fixture.widget.setNewFile();
        const Form &form = fixture.form;
        QCOMPARE(form.path->text(), QString());
        QCOMPARE(form.owner->currentText(), QStringLiteral("root"));
        QCOMPARE(form.group->currentText(), QStringLiteral("root"));
        QVERIFY(form.owner->isEnabled() && form.group->isEnabled());
        QCOMPARE(form.permissions->text(), QStringLiteral("644"));
        QCOMPARE(form.type->currentText(), QStringLiteral("File"));
        // A new entry cannot become a directory.
        QCOMPARE(form.type->findData(quint32(MFile::Directory)), -1);
        QCOMPARE(form.contentSize->text(), QStringLiteral("Content size: (empty)"));
        QVERIFY(form.importButton->isEnabled());
        QVERIFY(!form.exportButton->isEnabled());
        // No path yet: nothing to apply, and nothing marked.
        QVERIFY(!form.applyButton->isEnabled());
        QVERIFY(form.pathReason->isHidden());
        QCOMPARE(form.applyButton->text(), QStringLiteral("Apply"));
        QVERIFY(form.applyButton->icon().isNull());
        // Every named account of the lists, in order of name.
        QCOMPARE(form.owner->count(), 23);
        QCOMPARE(form.group->count(), 48);
        QCOMPARE(form.group->itemText(0), QStringLiteral("adm"));
        QCOMPARE(form.group->itemData(0).toUInt(), 4u);
    }

    // Checked as the user types; the stored form holds the digits in base 16.
    void permissions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<quint32>("stored");
        // The digits are read in base 16, so "755" is stored as 0x755 (1877), not the octal value
        // 0755 (493).
        QTest::newRow("755") << "755" << true << quint32(0x755);
        QTest::newRow("one digit") << "7" << true << quint32(0x7);
        QTest::newRow("four digits") << "4755" << true << quint32(0x4755);
        QTest::newRow("leading zero") << "0600" << true << quint32(0x600);
        // Each rejected row expects the entry to keep 0x644, the permissions a new entry starts
        // with.
        QTest::newRow("a digit above 7") << "9" << false << quint32(0x644);
        QTest::newRow("base-16 letters") << "fff" << false << quint32(0x644);
        QTest::newRow("five digits") << "10755" << false << quint32(0x644);
        QTest::newRow("symbolic") << "rwx" << false << quint32(0x644);
        QTest::newRow("empty") << "" << false << quint32(0x644);
    }

    void permissions()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(quint32, stored);
        Fixture fixture;
        fixture.edit("/etc/app.conf");
        Form &form = fixture.form;
        // setText checks at once: Apply is enabled, and the reason hidden, only for accepted text.
        form.permissions->setText(text);
        QCOMPARE(form.applyButton->isEnabled(), accepted);
        QCOMPARE(form.permissionsReason->isHidden(), accepted);
        if (!accepted)
            QVERIFY(form.permissionsReason->text().startsWith("Permissions are one to four digits from 0 to 7"));
        // A rejected field is marked with a style sheet, except when it is empty.
        QCOMPARE(form.permissions->styleSheet().isEmpty(), accepted || text.isEmpty());

        QSignalSpy saved(&fixture.widget, &FileDetailsWidget::saved);
        // Saving rejected text shows a warning, answered with Ok here; without this answer cleanup
        // would fail on an unexpected question.
        if (!accepted)
            m_dialogs->answerButton(QMessageBox::Ok);
        fixture.widget.saveEditedFile();
        QCOMPARE(saved.count(), accepted ? 1 : 0);
        QCOMPARE(fixture.entry("/etc/app.conf")->permissions(), stored);
        if (!accepted) {
            QCOMPARE(m_dialogs->asked.size(), 1);
            QCOMPARE(m_dialogs->asked[0].icon, QMessageBox::Warning);
            QCOMPARE(m_dialogs->asked[0].text, QStringLiteral("Please, provide some valid permissions."));
        }
    }

    void paths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("applies");
        QTest::addColumn<QString>("reason"); // the start of the reason shown; empty: none shown
        QTest::addColumn<bool>("marked");
        QTest::newRow("absolute") << "/etc/other.conf" << true << "" << false;
        // Keeping the entry's own path is accepted.
        QTest::newRow("the same path") << "/etc/app.conf" << true << "" << false;
        QTest::newRow("empty") << "" << false << "" << false;
        QTest::newRow("relative") << "etc/app.conf" << false << "The path must be absolute" << true;
        QTest::newRow("no file name") << "/etc/" << false << "The path ends with \"/\"" << true;
        QTest::newRow("empty part") << "/etc//app.conf" << false << "The path must not have empty" << true;
        // A ".." part gives the same start of reason as an empty part.
        QTest::newRow("dot dot") << "/etc/../app.conf" << false << "The path must not have empty" << true;
        // The writer replaces that entry with its own list of the files.
        QTest::newRow("the profile's index") << "/etc/lmtc-profile" << false << "The profile writes its own list" << true;
        // A clash with another entry is shown as a reason but does not block Apply; applying then
        // replaces /etc/motd.
        QTest::newRow("another entry's path") << "/etc/motd" << true << "Another attached file has this path" << false;
    }

    void paths()
    {
        QFETCH(QString, path);
        QFETCH(bool, applies);
        QFETCH(QString, reason);
        QFETCH(bool, marked);
        Fixture fixture;
        // The form ends up open on /etc/app.conf, the last entry edited.
        fixture.edit("/etc/motd", "welcome");
        fixture.edit("/etc/app.conf", "conf");
        Form &form = fixture.form;
        form.path->setText(path);
        QCOMPARE(form.applyButton->isEnabled(), applies);
        QCOMPARE(form.pathReason->isHidden(), reason.isEmpty());
        if (!reason.isEmpty())
            QVERIFY2(form.pathReason->text().startsWith(reason), qPrintable(form.pathReason->text()));
        QCOMPARE(!form.path->styleSheet().isEmpty(), marked);

        if (!applies)
            m_dialogs->answerButton(QMessageBox::Ok);
        // Apply is clicked when it is enabled; otherwise saveEditedFile is called directly so the
        // test sees it refuse and ask.
        form.applyButton->isEnabled() ? form.applyButton->click() : fixture.widget.saveEditedFile();
        const QStringList paths = [&] {
            // Each entry becomes "path=content"; the expected lists show the entries sorted by
            // path.
            QStringList all;
            for (const MFile *file : fixture.registry.files()->files(Tamarin::ProfileFiles::Attached))
                all << file->path() + '=' + file->content();
            return all;
        }();
        if (!applies) {
            QCOMPARE(paths, (QStringList{"/etc/app.conf=conf", "/etc/motd=welcome"}));
            QCOMPARE(m_dialogs->asked.size(), 1);
            // Only an empty or relative path has its message text checked.
            if (path.isEmpty() || !path.startsWith('/'))
                QCOMPARE(m_dialogs->asked[0].text, QStringLiteral("Please, provide an absolute path."));
        } else if (path == "/etc/app.conf") {
            QCOMPARE(paths, (QStringList{"/etc/app.conf=conf", "/etc/motd=welcome"}));
        } else if (path == "/etc/motd") {
            // The edited entry takes over /etc/motd, so one entry is left, holding "conf".
            QCOMPARE(paths, QStringList{"/etc/motd=conf"}); // replaced
        } else {
            QCOMPARE(paths, (QStringList{"/etc/motd=welcome", path + "=conf"})); // renamed
        }
    }

    // The form edits a copy: the profile's entry changes only when applied,
    // and then in one step of the session's edits.
    void editsACopy()
    {
        Fixture fixture;
        MFile *file = fixture.edit("/usr/bin/run", "abc");
        file->setPermissions(0x750);
        file->setOwner(1);    // daemon
        // Owner 1 shows as daemon, while 4242 is in neither list, which the form shows by
        // disabling the group combo.
        file->setGroup(4242); // in neither list
        // Opened again so the form reads the values set just above.
        fixture.widget.setFile(file);
        Form &form = fixture.form;
        QCOMPARE(form.permissions->text(), QStringLiteral("750"));
        QCOMPARE(form.owner->currentText(), QStringLiteral("daemon"));
        QVERIFY(!form.group->isEnabled());
        QCOMPARE(form.contentSize->text(), QStringLiteral("Content size: 3 Bytes"));
        QVERIFY(form.exportButton->isEnabled());
        QCOMPARE(fixture.widget.editedPath(), QStringLiteral("/usr/bin/run"));

        form.owner->setCurrentIndex(form.owner->findText("kiosk"));
        form.path->setText("/usr/bin/start");
        form.permissions->setText("755");
        // Typing alone leaves the profile's entry as it was.
        QCOMPARE(fixture.entry("/usr/bin/run"), file);
        QCOMPARE(file->permissions(), 0x750u);

        QSignalSpy edited(fixture.session.edits(), &ProfileEdits::edited);
        QSignalSpy saved(&fixture.widget, &FileDetailsWidget::saved);
        form.applyButton->click();
        // Path, owner and permissions change in a single edited signal.
        QCOMPARE(edited.count(), 1);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), QStringLiteral("/usr/bin/start"));
        QVERIFY(!fixture.entry("/usr/bin/run"));
        const MFile *applied = fixture.entry("/usr/bin/start");
        QVERIFY(applied);
        // The account chosen as kiosk is stored by its id, 1001.
        QCOMPARE(applied->owner(), 1001u);
        // A group id the lists do not know is kept as it was.
        QCOMPARE(applied->group(), 4242u); // an unknown id is kept
        QCOMPARE(applied->permissions(), 0x755u);
        QCOMPARE(applied->content(), QByteArray("abc"));
        // After a successful apply the form is no longer editing.
        QVERIFY(!fixture.widget.isEditing());
    }

    void cancelChangesNothing()
    {
        Fixture fixture;
        const MFile *file = fixture.edit("/etc/app.conf", "abc");
        fixture.form.path->setText("/etc/other.conf");
        fixture.form.permissions->setText("600");
        QSignalSpy edited(fixture.session.edits(), &ProfileEdits::edited);
        QSignalSpy canceled(&fixture.widget, &FileDetailsWidget::canceled);
        // Escape leaves the form as Cancel does.
        fixture.widget.show();
        QVERIFY(QTest::qWaitForWindowActive(&fixture.widget));
        // The window must be active so the key event reaches the field; Escape is sent to a field,
        // not to the widget.
        QTest::keyClick(fixture.form.permissions, Qt::Key_Escape);
        QCOMPARE(canceled.count(), 1);
        QCOMPARE(edited.count(), 0);
        QCOMPARE(fixture.entry("/etc/app.conf"), file);
        // The permissions are still those the entry had when it was created.
        QCOMPARE(file->permissions(), 0x644u);
    }

    void kinds_data()
    {
        QTest::addColumn<quint32>("before");
        QTest::addColumn<quint32>("chosen");
        QTest::addColumn<QString>("target");
        QTest::addColumn<quint32>("after");
        QTest::addColumn<QString>("symlink");
        QTest::newRow("file becomes a link") << quint32(MFile::File) << quint32(MFile::Link) << "/opt/app/run" << quint32(MFile::Link)
                                            << "/opt/app/run";
        QTest::newRow("link becomes a file") << quint32(MFile::Link) << quint32(MFile::File) << "/opt/app/run" << quint32(MFile::File)
                                            << QString();
        // The symlink setter alone would turn it into a file.
        QTest::newRow("a directory stays a directory")
            << quint32(MFile::Directory) << quint32(MFile::Directory) << "" << quint32(MFile::Directory) << QString();
    }

    void kinds()
    {
        QFETCH(quint32, before);
        QFETCH(quint32, chosen);
        QFETCH(QString, target);
        QFETCH(quint32, after);
        QFETCH(QString, symlink);
        Fixture fixture;
        MFile *file = fixture.edit("/opt/app/entry", {}, before);
        // A link starts with an old target so the row can check that the target is replaced or
        // cleared.
        if (before == MFile::Link)
            file->setSymlink("/old/target");
        fixture.widget.setFile(file);
        Form &form = fixture.form;
        QCOMPARE(form.type->currentData().toUInt(), before);
        form.chooseType(chosen);
        form.link->setText(target);
        fixture.widget.saveEditedFile();
        const MFile *saved = fixture.entry("/opt/app/entry");
        QCOMPARE(saved->type(), after);
        QCOMPARE(saved->symlink(), symlink);
        // Also checks nullness: an entry that is no longer a link must have a null target, not
        // merely an empty one.
        QCOMPARE(saved->symlink().isNull(), symlink.isNull());
    }

    void linkNeedsATarget()
    {
        Fixture fixture;
        fixture.edit("/opt/app/run");
        Form &form = fixture.form;
        form.chooseType(MFile::Link);
        // A link has no content, so import and export are disabled.
        QVERIFY(!form.importButton->isEnabled() && !form.exportButton->isEnabled());
        // Saving a link without a target asks once, answered with Ok, and the entry stays a file.
        m_dialogs->answerButton(QMessageBox::Ok);
        QSignalSpy saved(&fixture.widget, &FileDetailsWidget::saved);
        fixture.widget.saveEditedFile();
        QCOMPARE(saved.count(), 0);
        QCOMPARE(m_dialogs->asked.size(), 1);
        QCOMPARE(fixture.entry("/opt/app/run")->type(), quint32(MFile::File));
    }

    void importAdjustsThePath_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // "/etc/" gets the imported name appended; "/etc/old.conf" has its name replaced; a
        // relative or empty path becomes the bare "app.conf".
        QTest::newRow("directory") << "/etc/" << "/etc/app.conf";
        QTest::newRow("other name") << "/etc/old.conf" << "/etc/app.conf";
        QTest::newRow("relative name") << "notes" << "app.conf";
        QTest::newRow("empty") << "" << "app.conf";
    }

    void importAdjustsThePath()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QTemporaryDir dir;
        const QString source = writeFile(dir, "app.conf", "12345");
        QVERIFY(!source.isEmpty());
        Fixture fixture;
        const MFile *file = fixture.edit("/etc/old.conf");
        Form &form = fixture.form;
        form.path->setText(before);
        // The file dialog is answered with the file just written.
        m_dialogs->answerFile(source);
        fixture.widget.importContentDialog();
        QCOMPARE(m_dialogs->asked[0].title, QStringLiteral("Import content"));
        QCOMPARE(m_dialogs->asked[0].filter, QStringLiteral("All Files (*)"));
        QCOMPARE(form.path->text(), after);
        QCOMPARE(form.contentSize->text(), QStringLiteral("Content size: 5 Bytes"));
        QVERIFY(form.exportButton->isEnabled());
        // Nothing reaches the entry before it is applied.
        QCOMPARE(file->content(), QByteArray());
        QCOMPARE(file->path(), QStringLiteral("/etc/old.conf"));
        // A bare "app.conf" is not absolute, so Apply stays disabled.
        QCOMPARE(form.applyButton->isEnabled(), after.startsWith('/'));
    }

    void importFailureChangesNothing()
    {
        QTemporaryDir dir;
        Fixture fixture;
        fixture.edit("/etc/app.conf", "old");
        Form &form = fixture.form;
        const QString missing = dir.filePath("missing.conf");
        // The answers are used in order: the file dialog returns a file that does not exist, then
        // Ok closes the error that follows.
        m_dialogs->answerFile(missing).answerButton(QMessageBox::Ok);
        fixture.widget.importContentDialog();
        QCOMPARE(m_dialogs->asked.size(), 2);
        QCOMPARE(m_dialogs->asked[1].text, QStringLiteral("Impossible to open the file:<br><br>%1").arg(missing));
        QCOMPARE(form.path->text(), QStringLiteral("/etc/app.conf"));
        QCOMPARE(form.contentSize->text(), QStringLiteral("Content size: 3 Bytes"));

        // A null answer stands for a cancelled file dialog: one more question, no error, nothing
        // changed.
        m_dialogs->answerFile(QString()); // cancelled
        fixture.widget.importContentDialog();
        QCOMPARE(m_dialogs->asked.size(), 3);
        QCOMPARE(form.path->text(), QStringLiteral("/etc/app.conf"));
    }

    void exportProposesAName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QString>("proposed");
        // The proposal is "./" plus the entry's name; without a name a file gets "content.bin",
        // and a directory gets ".tgz" in both cases.
        QTest::newRow("file") << "/etc/app.conf" << quint32(MFile::File) << "./app.conf";
        QTest::newRow("file without a name") << "/etc/" << quint32(MFile::File) << "./content.bin";
        QTest::newRow("directory") << "/opt/data" << quint32(MFile::Directory) << "./data.tgz";
        QTest::newRow("directory without a name") << "/opt/data/" << quint32(MFile::Directory) << "./content.tgz";
    }

    void exportProposesAName()
    {
        QFETCH(QString, path);
        QFETCH(quint32, type);
        QFETCH(QString, proposed);
        QTemporaryDir dir;
        Fixture fixture;
        fixture.edit(path, "payload", type);
        const QString target = dir.filePath("out");
        m_dialogs->answerFile(target);
        fixture.widget.exportContentDialog();
        QCOMPARE(m_dialogs->asked.size(), 1);
        QCOMPARE(m_dialogs->asked[0].title, QStringLiteral("Export content as"));
        // The proposed name is what the dialog was given as its dir.
        QCOMPARE(m_dialogs->asked[0].dir, proposed);
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("payload"));
    }

    void exportFailureIsReported()
    {
        QTemporaryDir dir;
        Fixture fixture;
        fixture.edit("/etc/app.conf", "payload");
        // The parent directory does not exist, so writing must fail and be reported.
        const QString target = dir.filePath("no-such-directory/out");
        m_dialogs->answerFile(target).answerButton(QMessageBox::Ok);
        fixture.widget.exportContentDialog();
        QCOMPARE(m_dialogs->asked.size(), 2);
        QCOMPARE(m_dialogs->asked[1].text, QStringLiteral("Impossible to export in this file:<br><br>%1").arg(target));
    }

private:
    // Replaced in each init; cleanup uninstalls it before it is replaced again.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

QTEST_MAIN(TestFileDetailsWidget)
#include "tst_filedetailswidget.moc"
