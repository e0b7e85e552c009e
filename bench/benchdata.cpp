/*
 * Generates data for the benchmarks: lists of built-in default files, copies of those defaults
 * enlarged by repeating their content, registries filled with many keys or attached files,
 * profiles exported from such registries, and synthetic client kits. Each profile writer builds a
 * fresh registry on the 0x400 "standard" platform, fills it through addChangedKeys() or
 * addProfileWork(), and exports it. clientKit() assembles a defaults document and a table of file
 * entries and hands both to XarWriter.
 */
#include "benchdata.h"

#include "xarwriter.h"

#include <tamarin.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

using namespace Tamarin;

QStringList BenchData::defaultFiles(quint32 versionFlag)
{
    QStringList files;
    const QString set = DefaultSets::setName(versionFlag);
    for (const QString &component : DefaultSets::components(versionFlag))
        files.append(DefaultSets::componentPath(set, component));
    return files;
}

bool BenchData::writeScaledDefaults(const QString &location, int copies)
{
    static const QByteArray rootStart = "<NodeDir name=\"root\">";
    static const QByteArray dirEnd = "</NodeDir>";
    // Only the 0x400 set is scaled, one component at a time. A component that cannot be read,
    // split or written stops the loop with false, and files already written stay in place.
    const QString set = DefaultSets::setName(0x400);
    for (const QString &component : DefaultSets::components(0x400)) {
        QFile source(QStringLiteral(":/defaults_%1/%2/default.xml").arg(set, component));
        if (!source.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = source.readAll();
        // Every built-in file holds one "root" directory; its content is what
        // gets repeated.
        const qsizetype start = text.indexOf(rootStart);
        // The last "</NodeDir>" closes root, so body is everything inside root, nested directories
        // included.
        const qsizetype end = text.lastIndexOf(dirEnd);
        if (start < 0 || end < start)
            return false;
        const QByteArray body = text.mid(start + rootStart.size(), end - start - rootStart.size());
        QByteArray scaled = text.left(start + rootStart.size());
        // The original body is replaced, not kept. With copies = 3, root holds scale1, scale2 and
        // scale3, each a full copy; with copies = 0, root is left empty.
        for (int copy = 1; copy <= copies; ++copy)
            scaled += "<NodeDir name=\"scale" + QByteArray::number(copy) + "\">" + body + dirEnd;
        // Taking the text from end onward keeps root's closing tag and everything after it.
        scaled += text.mid(end);

        // location is prefixed exactly as given, so it needs its trailing separator.
        const QString path = location + QStringLiteral("defaults_%1/%2/default.xml").arg(set, component);
        QFile out(path);
        if (!QDir().mkpath(QFileInfo(path).path()) || !out.open(QIODevice::WriteOnly) || out.write(scaled) != scaled.size())
            return false;
    }
    return true;
}

void BenchData::addProfileWork(Registry &registry, int keys, int files, qsizetype fileSize)
{
    NodeFactory *factory = NodeFactory::instance();
    // Keys go under root/Bench, a hundred per directory; for example, key 250 becomes
    // dir0002/key50.
    NodeDir *bench = factory->createDir(QStringLiteral("Bench"), factory->createDir(QStringLiteral("root"), registry.top()));
    NodeDir *dir = nullptr;
    for (int i = 0; i < keys; ++i) {
        if (i % 100 == 0)
            dir = factory->createDir(QStringLiteral("dir%1").arg(i / 100, 4, 10, QLatin1Char('0')), bench);
        NodeKey *key = factory->createKey(QStringLiteral("key%1").arg(i % 100, 2, 10, QLatin1Char('0')), dir);
        key->setValue(QStringLiteral("value %1 of the benchmark profile").arg(i), ModeStored);
    }
    // Seeded with the file count, so the same arguments produce the same content on every run.
    QRandomGenerator random(files);
    for (int i = 0; i < files; ++i) {
        QByteArray content(fileSize, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / qsizetype(sizeof(quint32)));
        auto *file = new MFile;
        file->setPath(QStringLiteral("/opt/bench/file%1.bin").arg(i, 3, 10, QLatin1Char('0')));
        file->setContent(content);
        registry.files()->addFile(file);
    }
}

void BenchData::addChangedKeys(Registry &registry, int keys, Layout layout)
{
    NodeFactory *factory = NodeFactory::instance();
    NodeDir *bench = factory->createDir(QStringLiteral("Bench"), factory->createDir(QStringLiteral("root"), registry.top()));
    constexpr int keysPerDir = 20;
    constexpr int dirsPerParent = 25;
    constexpr int parentsPerSection = 20;
    // Numbers are zero-padded to six digits so that names sort in numeric order; for example,
    // name("leaf", 617) is "leaf000617".
    const auto name = [](const char *prefix, int number) {
        return QLatin1String(prefix) + QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0'));
    };
    NodeDir *dir = bench;
    for (int i = 0; i < keys; ++i) {
        // Nested puts 20 keys in each leaf, 25 leaves in each group and 20 groups in each section.
        // For example, key 12345 lands in leaf 617, group 24, section 1. Flat puts every key
        // directly under Bench.
        if (layout == Layout::Nested && i % keysPerDir == 0) {
            const int leaf = i / keysPerDir;
            const int parent = leaf / dirsPerParent;
            NodeDir *section = factory->createDir(name("section", parent / parentsPerSection), bench);
            dir = factory->createDir(name("leaf", leaf), factory->createDir(name("group", parent), section));
        }
        NodeKey *key = factory->createKey(name("key", i), dir);
        key->setValue(QStringLiteral("value %1 of the benchmark profile").arg(i), ModeStored);
    }
}

bool BenchData::writeChangedKeysProfile(const QString &path, int keys, Layout layout)
{
    Registry registry;
    registry.setPlatform(Platform(0x400), QStringLiteral("standard"));
    addChangedKeys(registry, keys, layout);
    return registry.exportProfile(path, ContentBase64) == Ok;
}

bool BenchData::writeAttachmentProfile(const QString &path, qsizetype size)
{
    Registry registry;
    registry.setPlatform(Platform(0x400), QStringLiteral("standard"));
    // No keys and one file of the given size; the Bench directory is still created, and stays
    // empty.
    addProfileWork(registry, 0, 1, size);
    return registry.exportProfile(path, ContentBase64) == Ok;
}

XarWriter BenchData::clientKit(const QString &tag, int keys, int fileEntries)
{
    QByteArray defaults = "<defaults><Defaults><Hardware>v820/v720/v810/v710/v705</Hardware><Version>5.0.0</Version>"
                          "<TamarinReg><Namespace name=\"kit\"><NodeDir name=\"root\"><NodeDir name=\"Kit"
        + tag.toUtf8() + "\">";
    for (int i = 0; i < keys; ++i) {
        // Keys go fifty to a group directory, and the previous group is closed before the next one
        // opens; key 50 closes group0 and opens group1.
        if (i % 50 == 0)
            defaults += (i ? "</NodeDir>" : "") + QByteArray("<NodeDir name=\"group") + QByteArray::number(i / 50) + "\">";
        const QByteArray n = QByteArray::number(i);
        defaults += "<NodeKey name=\"setting" + n + "\"><NodeParam name=\"value\">" + n
            + "</NodeParam><NodeParam name=\"type\">number</NodeParam><NodeParam name=\"regexp\">[0-9]{1,6}</NodeParam>"
              "<NodeDescription>Setting number " + n + " that the kit brings.</NodeDescription></NodeKey>";
    }
    // Closes the last group. With no keys, no group was opened and Kit stays empty.
    if (keys > 0)
        defaults += "</NodeDir>";
    defaults += "</NodeDir></NodeDir></Namespace></TamarinReg></Defaults></defaults>";

    // File entries in the form an archiving tool writes them, each unique so
    // that compression does not make them unrealistically cheap.
    QByteArray entries;
    // About 420 bytes per entry are reserved up front, so the appends do not keep reallocating.
    entries.reserve(qsizetype(fileEntries) * 420);
    for (int i = 0; i < fileEntries; ++i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray sum = QCryptographicHash::hash(tag.toUtf8() + n, QCryptographicHash::Sha1).toHex();
        // The fields vary with i so that no two entries are alike; for example, entry 3 has length
        // 211, offset 12288 and size 473.
        entries += "<file id=\"" + n + "\"><data><length>" + QByteArray::number(i * 37 % 9000 + 100)
            + "</length><offset>" + QByteArray::number(qint64(i) * 4096) + "</offset><size>"
            + QByteArray::number(i * 91 % 20000 + 200)
            + "</size><encoding style=\"application/x-gzip\"/><extracted-checksum style=\"sha1\">" + sum
            + "</extracted-checksum><archived-checksum style=\"sha1\">" + sum
            + "</archived-checksum></data><ctime>2024-03-01T10:00:00Z</ctime><mtime>2024-03-01T10:00:00Z</mtime>"
              "<mode>0644</mode><uid>0</uid><gid>0</gid><user>root</user><group>root</group><type>file</type>"
              "<name>usr/share/kit/file" + n + ".dat</name></file>";
    }
    return XarWriter(XarWriter::toc(defaults, entries));
}

bool BenchData::writeClientKit(const QString &path, const QString &tag, int keys, int fileEntries)
{
    // The directory is created first, and the kit is not built if that fails.
    return QDir().mkpath(QFileInfo(path).path()) && clientKit(tag, keys, fileEntries).write(path);
}
