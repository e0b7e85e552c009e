/*
 * Exercises MFile and ProfileFiles. A data table drives the byte-size text, and further checks
 * cover MFile defaults and its string property interface. The rest checks the path-sorted,
 * one-entry-per-path list that ProfileFiles keeps and the addedFile/removedFile signals it emits.
 * The helpers build heap entries that are handed to addFile and turn a list back into paths for
 * comparison. The last slot shows the list producing an index entry from the attached paths and
 * holding aside an entry given at the index's own path.
 */
#include <tamarin.h>

#include <QSignalSpy>
#include <QTest>

using namespace Tamarin;

namespace {

// Returns a new heap MFile with the given path and content; callers pass it straight to addFile
// instead of deleting it.
MFile *entry(const QString &path, const QByteArray &content = QByteArray())
{
    auto *file = new MFile;
    file->setPath(path);
    file->setContent(content);
    return file;
}

// Keeps list order, so comparing against a QStringList checks both which paths are listed and how
// they are sorted.
QStringList paths(const QList<MFile *> &files)
{
    QStringList result;
    for (const MFile *file : files)
        result.append(file->path());
    return result;
}

} // namespace

class TestProfileFiles : public QObject
{
    Q_OBJECT

private slots:
    // The rows sit on each unit's lower edge (1023 against 1024, then 1048576 and 1073741824) in
    // both forms. The long form adds a space and "Bytes", "KB", "MB" or "GB", and the short form
    // adds one letter or nothing for plain bytes. Every row above bytes expects two decimals.
    void formatSize_data()
    {
        QTest::addColumn<double>("bytes");
        QTest::addColumn<bool>("longForm");
        QTest::addColumn<QString>("text");

        QTest::newRow("bytes long") << 1023.0 << true << "1023 Bytes";
        QTest::newRow("bytes short") << 12.0 << false << "12";
        QTest::newRow("zero") << 0.0 << true << "0 Bytes";
        QTest::newRow("kilo boundary") << 1024.0 << true << "1.00 KB";
        QTest::newRow("kilo short") << 1536.0 << false << "1.50K";
        QTest::newRow("kilo long") << 1536.0 << true << "1.50 KB";
        QTest::newRow("mega boundary") << 1048576.0 << true << "1.00 MB";
        // 5.5 * 1048576 is 5767168 bytes; dividing by 1048576 gives 5.50, shown with the short
        // suffix M.
        QTest::newRow("mega short") << 5.5 * 1048576 << false << "5.50M";
        QTest::newRow("giga") << 1073741824.0 << true << "1.00 GB";
        QTest::newRow("giga short") << 3.0 * 1073741824 << false << "3.00G";
    }

    void formatSize()
    {
        QFETCH(double, bytes);
        QFETCH(bool, longForm);
        QFETCH(QString, text);
        QCOMPARE(MFile::formatSize(bytes, longForm), text);
    }

    // Setting Symlink switches the type to Link and an empty symlink switches it back to File.
    // Content is taken as base64 text. A number that does not parse still makes setProperty return
    // true but stores 0.
    void entryDefaultsAndProperties()
    {
        MFile file;
        QCOMPARE(file.type(), quint32(MFile::File));
        QCOMPARE(file.permissions(), 0x644u);
        QCOMPARE(file.property("Permissions"), QStringLiteral("1604"));
        QVERIFY(file.setProperty("Symlink", "/usr/bin/target"));
        QCOMPARE(file.type(), quint32(MFile::Link));
        QVERIFY(file.setProperty("Content", QString::fromLatin1(QByteArray("data").toBase64())));
        QCOMPARE(file.content(), QByteArray("data"));
        QVERIFY(file.setProperty("Owner", "1000"));
        QVERIFY(file.setProperty("Group", "not a number"));
        QCOMPARE(file.owner(), 1000u);
        QCOMPARE(file.group(), 0u);
        // Each ignoreMessage covers exactly one expected warning and fails the slot if that
        // warning is not emitted, so both the unknown set and the unknown get must warn.
        QTest::ignoreMessage(QtWarningMsg, "unknown property: \"Colour\"");
        QVERIFY(!file.setProperty("Colour", "red"));
        QTest::ignoreMessage(QtWarningMsg, "unknown property: \"Colour\"");
        QVERIFY(file.property("Colour").isNull());
        file.setSymlink(QString());
        QCOMPARE(file.type(), quint32(MFile::File));
    }

    void listStaysSortedWithOneEntryPerPath()
    {
        ProfileFiles files;
        QSignalSpy added(&files, &ProfileFiles::addedFile);
        QSignalSpy removed(&files, &ProfileFiles::removedFile);
        const MFile *lastAdded = nullptr;
        // Records the pointer each addedFile carries, so the slot can tell which entry was
        // announced last.
        connect(&files, &ProfileFiles::addedFile, this, [&lastAdded](const MFile *file) { lastAdded = file; });
        files.addFile(entry("/b"));
        files.addFile(entry("/a"));
        files.addFile(entry("/B"));
        // Sorting is by character code, so uppercase "/B" comes before "/a" and "/b".
        QCOMPARE(paths(files.files(ProfileFiles::Attached)), (QStringList{"/B", "/a", "/b"}));

        MFile *replacement = entry("/a", "new");
        // A second entry at "/a" replaces the first: one removedFile, and a fourth addedFile after
        // the three initial adds.
        QVERIFY(files.addFile(replacement));
        QCOMPARE(files.files(ProfileFiles::Attached).size(), 3);
        QCOMPARE(files.findFile("/a"), replacement);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(added.count(), 4);
        QCOMPARE(lastAdded, replacement);

        // Re-adding an entry that is already listed returns true and emits addedFile again (count
        // 5), but neither duplicates nor removes anything.
        QVERIFY(files.addFile(replacement));
        QCOMPARE(added.count(), 5);
        QCOMPARE(files.files(ProfileFiles::Attached).size(), 3);
        // A null entry is refused, and an unknown filter value such as 7 yields an empty list.
        QVERIFY(!files.addFile(nullptr));
        QVERIFY(files.files(7).isEmpty());

        // A listed entry renamed onto another's path replaces it, once.
        MFile *renamed = files.findFile("/B");
        renamed->setPath("/b");
        // The renamed entry collides with the listed "/b", which is dropped (removedFile count 2).
        // The renamed entry is then sorted into place, leaving two entries.
        QVERIFY(files.addFile(renamed));
        QCOMPARE(paths(files.files(ProfileFiles::Attached)), (QStringList{"/a", "/b"}));
        QCOMPARE(files.findFile("/b"), renamed);
        QCOMPARE(removed.count(), 2);

        // removeFile takes the entry out of the list and returns it, and the unique_ptr then
        // deletes it. A second removal of the same path returns null and emits no signal.
        std::unique_ptr<MFile> taken(files.removeFile("/a"));
        QCOMPARE(taken.get(), replacement);
        QVERIFY(!files.contains(replacement));
        QVERIFY(!files.removeFile("/a"));
        QCOMPARE(removed.count(), 3);
    }

    void indexEntryIsGeneratedAndKeptAside()
    {
        ProfileFiles files;
        files.addFile(entry("/usr/b"));
        files.addFile(entry("/a"));
        const QList<MFile *> withIndex = files.files(ProfileFiles::WithIndex);
        // WithIndex appends the generated index after the sorted attached entries. Its content is
        // each attached path followed by a newline, in list order.
        QCOMPARE(paths(withIndex), (QStringList{"/a", "/usr/b", "/etc/lmtc-profile"}));
        const MFile *index = withIndex.last();
        QCOMPARE(index->content(), QByteArray("/a\n/usr/b\n"));
        QCOMPARE(index->permissions(), 0x644u);
        QCOMPARE(index->owner(), 0u);

        ProfileFiles onlyIndex;
        QSignalSpy added(&onlyIndex, &ProfileFiles::addedFile);
        // An entry at the index's own path is accepted but kept aside: the list stays empty, no
        // addedFile is emitted, and Attached does not return it.
        QVERIFY(onlyIndex.addFile(entry("/etc/lmtc-profile", "old")));
        QVERIFY(onlyIndex.isEmpty());
        QCOMPARE(added.count(), 0);
        QVERIFY(onlyIndex.files(ProfileFiles::Attached).isEmpty());
    }
};

// QTEST_GUILESS_MAIN gives a QCoreApplication, which is enough for the signal spies. The moc
// include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestProfileFiles)
#include "tst_profilefiles.moc"
