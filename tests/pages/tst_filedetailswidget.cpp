#include "files/filedetailswidget.h"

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
    Q_INIT_RESOURCE(application);
}

namespace {

// The controls of one form, found by their object names.
struct Form {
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
    {
    }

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
};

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
        QCOMPARE(m_dialogs->pendingAnswers(), 0);
    }

    void newEntryDefaults()
    {
        MFile file;
        FileDetailsWidget widget;
        widget.setFile(&file);
        Form form(widget);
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
        // Every named account of the lists, in order of name.
        QCOMPARE(form.owner->count(), 23);
        QCOMPARE(form.group->count(), 48);
        QCOMPARE(form.group->itemText(0), QStringLiteral("adm"));
        QCOMPARE(form.group->itemData(0).toUInt(), 4u);
    }

    void permissions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<quint32>("stored");
        QTest::newRow("755") << "755" << true << quint32(0x755);
        QTest::newRow("one digit") << "9" << true << quint32(0x9);
        QTest::newRow("any base-16 number") << "fff" << true << quint32(0xfff);
        QTest::newRow("symbolic") << "rwx" << false << quint32(0x644);
        QTest::newRow("empty") << "" << false << quint32(0x644);
    }

    void permissions()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(quint32, stored);
        MFile file;
        file.setPath("/etc/app.conf");
        FileDetailsWidget widget;
        widget.setFile(&file);
        Form(widget).permissions->setText(text);
        QSignalSpy saved(&widget, &FileDetailsWidget::saved);
        if (!accepted)
            m_dialogs->answerButton(QMessageBox::Ok);
        widget.saveEditedFile();
        QCOMPARE(saved.count(), accepted ? 1 : 0);
        QCOMPARE(file.permissions(), stored);
        if (!accepted) {
            QCOMPARE(m_dialogs->asked.size(), 1);
            QCOMPARE(m_dialogs->asked[0].icon, QMessageBox::Warning);
            QCOMPARE(m_dialogs->asked[0].text, QStringLiteral("Please, provide some valid permissions."));
        }
    }

    void loadsAndSavesAnEntry()
    {
        MFile file;
        file.setPath("/usr/bin/run");
        file.setPermissions(0x750);
        file.setOwner(1);    // daemon
        file.setGroup(4242); // in neither list
        file.setContent("abc");
        FileDetailsWidget widget;
        widget.setFile(&file);
        Form form(widget);
        QCOMPARE(form.permissions->text(), QStringLiteral("750"));
        QCOMPARE(form.owner->currentText(), QStringLiteral("daemon"));
        QVERIFY(!form.group->isEnabled());
        QCOMPARE(form.contentSize->text(), QStringLiteral("Content size: 3 Bytes"));
        QVERIFY(form.exportButton->isEnabled());

        form.owner->setCurrentIndex(form.owner->findText("kiosk"));
        form.path->setText("/usr/bin/start");
        widget.saveEditedFile();
        QCOMPARE(file.path(), QStringLiteral("/usr/bin/start"));
        QCOMPARE(file.owner(), 1001u);
        QCOMPARE(file.group(), 4242u); // an unknown id is kept
        QCOMPARE(file.content(), QByteArray("abc"));
    }

    void pathMustBeAbsolute_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("marked");
        QTest::newRow("relative") << "etc/app.conf" << true;
        QTest::newRow("empty") << "" << false;
    }

    void pathMustBeAbsolute()
    {
        QFETCH(QString, path);
        QFETCH(bool, marked);
        MFile file;
        file.setPath("/etc/app.conf");
        FileDetailsWidget widget;
        widget.setFile(&file);
        Form form(widget);
        form.path->setText(path);
        QCOMPARE(form.path->styleSheet().isEmpty(), !marked);
        m_dialogs->answerButton(QMessageBox::Ok);
        widget.saveEditedFile();
        QCOMPARE(m_dialogs->asked.size(), 1);
        QCOMPARE(m_dialogs->asked[0].text, QStringLiteral("Please, provide an absolute path."));
        QCOMPARE(file.path(), QStringLiteral("/etc/app.conf"));
        form.path->setText("/etc/other.conf");
        QVERIFY(form.path->styleSheet().isEmpty());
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
        MFile file;
        file.setPath("/opt/app/entry");
        if (before == MFile::Link)
            file.setSymlink("/old/target");
        file.setType(before);
        FileDetailsWidget widget;
        widget.setFile(&file);
        Form form(widget);
        QCOMPARE(form.type->currentData().toUInt(), before);
        form.chooseType(chosen);
        form.link->setText(target);
        widget.saveEditedFile();
        QCOMPARE(file.type(), after);
        QCOMPARE(file.symlink(), symlink);
        QCOMPARE(file.symlink().isNull(), symlink.isNull());
    }

    void linkNeedsATarget()
    {
        MFile file;
        file.setPath("/opt/app/run");
        FileDetailsWidget widget;
        widget.setFile(&file);
        Form form(widget);
        form.chooseType(MFile::Link);
        QVERIFY(!form.importButton->isEnabled() && !form.exportButton->isEnabled());
        m_dialogs->answerButton(QMessageBox::Ok);
        QSignalSpy saved(&widget, &FileDetailsWidget::saved);
        widget.saveEditedFile();
        QCOMPARE(saved.count(), 0);
        QCOMPARE(m_dialogs->asked.size(), 1);
        QCOMPARE(file.type(), quint32(MFile::File));
    }

    void importAdjustsThePath_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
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
        MFile file;
        file.setPath("/etc/old.conf");
        FileDetailsWidget widget;
        widget.setFile(&file);
        Form form(widget);
        form.path->setText(before);
        m_dialogs->answerFile(source);
        widget.importContentDialog();
        QCOMPARE(m_dialogs->asked[0].title, QStringLiteral("Import content"));
        QCOMPARE(m_dialogs->asked[0].filter, QStringLiteral("All Files (*)"));
        QCOMPARE(form.path->text(), after);
        QCOMPARE(form.contentSize->text(), QStringLiteral("Content size: 5 Bytes"));
        QVERIFY(form.exportButton->isEnabled());
        // Nothing reaches the entry before it is saved.
        QCOMPARE(file.content(), QByteArray());
        QCOMPARE(file.path(), QStringLiteral("/etc/old.conf"));
        if (!after.startsWith('/'))
            m_dialogs->answerButton(QMessageBox::Ok);
        widget.saveEditedFile();
        QCOMPARE(file.content(), after.startsWith('/') ? QByteArray("12345") : QByteArray());
    }

    void importFailureChangesNothing()
    {
        QTemporaryDir dir;
        MFile file;
        file.setPath("/etc/app.conf");
        file.setContent("old");
        FileDetailsWidget widget;
        widget.setFile(&file);
        Form form(widget);
        const QString missing = dir.filePath("missing.conf");
        m_dialogs->answerFile(missing).answerButton(QMessageBox::Ok);
        widget.importContentDialog();
        QCOMPARE(m_dialogs->asked.size(), 2);
        QCOMPARE(m_dialogs->asked[1].text, QStringLiteral("Impossible to open the file:<br><br>%1").arg(missing));
        QCOMPARE(form.path->text(), QStringLiteral("/etc/app.conf"));
        QCOMPARE(form.contentSize->text(), QStringLiteral("Content size: 3 Bytes"));

        m_dialogs->answerFile(QString()); // cancelled
        widget.importContentDialog();
        QCOMPARE(m_dialogs->asked.size(), 3);
        QCOMPARE(form.path->text(), QStringLiteral("/etc/app.conf"));
    }

    void exportProposesAName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QString>("proposed");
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
        MFile file;
        file.setPath(path);
        file.setType(type);
        file.setContent("payload");
        FileDetailsWidget widget;
        widget.setFile(&file);
        const QString target = dir.filePath("out");
        m_dialogs->answerFile(target);
        widget.exportContentDialog();
        QCOMPARE(m_dialogs->asked.size(), 1);
        QCOMPARE(m_dialogs->asked[0].title, QStringLiteral("Export content as"));
        QCOMPARE(m_dialogs->asked[0].dir, proposed);
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("payload"));
    }

    void exportFailureIsReported()
    {
        QTemporaryDir dir;
        MFile file;
        file.setPath("/etc/app.conf");
        file.setContent("payload");
        FileDetailsWidget widget;
        widget.setFile(&file);
        const QString target = dir.filePath("no-such-directory/out");
        m_dialogs->answerFile(target).answerButton(QMessageBox::Ok);
        widget.exportContentDialog();
        QCOMPARE(m_dialogs->asked.size(), 2);
        QCOMPARE(m_dialogs->asked[1].text, QStringLiteral("Impossible to export in this file:<br><br>%1").arg(target));
    }

private:
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

QTEST_MAIN(TestFileDetailsWidget)
#include "tst_filedetailswidget.moc"
