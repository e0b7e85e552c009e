// Benchmarks of the settings library against the bare libraries: loading
// defaults, profiles and client kits, and a change of platform; peak memory.
// scripts/bench.sh runs it and prints the tables; see docs/performance.md.
//
//   tamarin_bench [--pairs N] [--only WORD] [--ours-only]
//                                 the timed comparisons (those whose group
//                                 name contains WORD: setPlatform 5.0.0,
//                                 setPlatform of every version, scaled
//                                 defaults, profile, changed keys, client
//                                 kit, common kits, platform change);
//                                 --ours-only runs our side
//                                 alone, once after its warm-up, for a
//                                 profiler:
//     valgrind --tool=callgrind tamarin_bench --only "platform change" --ours-only
//   tamarin_bench --peak-all      peak memory after setPlatform(Platform::all)
//   --description-languages de_DE,fr_FR
//                                 with any of the above: the descriptions of
//                                 those languages kept besides en_US's, as
//                                 the editor keeps them
//   tamarin_bench --peak-growth   peak memory per changed key of a profile of
//                                 200,000 changed keys
//   tamarin_bench --peak-attachment
//                                 peak memory reading a profile with a 100 MB
//                                 attachment, against the file's size

#include "benchdata.h"
#include "benchharness.h"
#include "documenttokens.h"
#include "floors.h"

#include <defaultsetresources.h>
#include <tamarin.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <memory>

using namespace Tamarin;

namespace {

constexpr quint32 version500 = 0x400;
constexpr quint32 version440 = 0x200;
constexpr int profileKeys = 10000;
constexpr int profileFiles = 20;
constexpr qsizetype mebibyte = 1024 * 1024;
constexpr int largeProfileKeys = 200000;
constexpr double scalingTarget = 4.2;

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

QStringList allDefaultFiles()
{
    QStringList files;
    for (quint32 version : Platform::all().versionList())
        files += BenchData::defaultFiles(version);
    return files;
}

QByteArray profileDocument(const Registry &registry, ProfileLayout layout)
{
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    registry.writeProfile(writer, ContentBase64, layout);
    return document;
}

BenchHarness::Sized setPlatformWork(const QString &name, const QString &location, const Platform &platform,
                                    const QStringList &files)
{
    return {name,
            [=] {
                DefaultSets::setLocation(location);
                Registry registry;
                return BenchHarness::timed([&] { registry.setPlatform(platform, QStringLiteral("standard")); });
            },
            [=] { return Floors::fasterPassNs(files); }};
}

void setPlatformBench(BenchHarness &harness, const QString &name, double target, const Platform &platform,
                      const QStringList &files)
{
    const BenchHarness::Sized work = setPlatformWork(name, QStringLiteral(":/"), platform, files);
    harness.compare(name, target, work.ours, work.floor);
}

void scaledDefaultsBenches(BenchHarness &harness)
{
    const Platform v500(version500);
    QTemporaryDir scaled;
    const QString one = scaled.path() + QStringLiteral("/one/");
    const QString four = scaled.path() + QStringLiteral("/four/");
    BenchData::writeScaledDefaults(one, 1);
    BenchData::writeScaledDefaults(four, 4);
    DefaultSets::setLocation(one);
    const QStringList oneFiles = BenchData::defaultFiles(version500);
    DefaultSets::setLocation(four);
    const QStringList fourFiles = BenchData::defaultFiles(version500);
    harness.compareSizes(1.5, setPlatformWork(QStringLiteral("setPlatform 5.0.0, defaults 1x (files)"), one, v500, oneFiles),
                         setPlatformWork(QStringLiteral("setPlatform 5.0.0, defaults 4x (files)"), four, v500, fourFiles),
                         QStringLiteral("setPlatform 5.0.0 defaults"), scalingTarget);
    DefaultSets::setLocation(QStringLiteral(":/"));
}

// Writing then reading back a profile of 10,000 keys and 20 files of 1 MiB
// times scale; the floor writes and reads the same document with the bare
// libraries.
class ProfileWork final
{
public:
    explicit ProfileWork(int scale)
        : m_name(QStringLiteral("write+read profile, %1 keys, %2 files of 1 MiB")
                     .arg(profileKeys * scale)
                     .arg(profileFiles * scale))
    {
        m_source.setPlatform(Platform(version500), QStringLiteral("standard"));
        BenchData::addProfileWork(m_source, profileKeys * scale, profileFiles * scale, mebibyte);
        m_tokens = std::make_unique<DocumentTokens>(profileDocument(m_source, ProfileLayout::Indented));
    }

    BenchHarness::Sized runs()
    {
        return {m_name,
                [this] {
                    Registry target;
                    QBuffer buffer;
                    return BenchHarness::timed([&] {
                        buffer.open(QIODevice::ReadWrite);
                        QXmlStreamWriter writer(&buffer);
                        m_source.writeProfile(writer, ContentBase64);
                        buffer.seek(0);
                        target.readProfile(&buffer, false);
                    });
                },
                [this] { return Floors::writeAndReadNs(*m_tokens, true); }};
    }

private:
    QString m_name;
    Registry m_source;
    std::unique_ptr<DocumentTokens> m_tokens;
};

void profileBenches(BenchHarness &harness)
{
    ProfileWork one(1);
    ProfileWork four(4);
    harness.compareSizes(1.5, one.runs(), four.runs(), QStringLiteral("write+read profile"), scalingTarget);
}

// Opening a profile of many changed keys, against the raw pass over its file.
BenchHarness::Sized changedKeysWork(const QString &path, int keys, BenchData::Layout layout)
{
    BenchData::writeChangedKeysProfile(path, keys, layout);
    const QString name = QStringLiteral("read a profile of %1 changed keys, %2")
                             .arg(QLocale(QLocale::English).toString(keys),
                                  layout == BenchData::Layout::Flat ? QStringLiteral("flat") : QStringLiteral("nested"));
    return {name,
            [path] {
                Registry registry;
                return BenchHarness::timed([&] { registry.loadProfile(path); });
            },
            [path] { return Floors::fasterPassNs(QStringList{path}); }};
}

void changedKeysBenches(BenchHarness &harness)
{
    QTemporaryDir directory;
    for (const BenchData::Layout layout : {BenchData::Layout::Flat, BenchData::Layout::Nested}) {
        const QString kind = layout == BenchData::Layout::Flat ? QStringLiteral("flat") : QStringLiteral("nested");
        harness.compareSizes(1.5, changedKeysWork(directory.filePath(kind + "-small.xml"), largeProfileKeys / 4, layout),
                             changedKeysWork(directory.filePath(kind + "-large.xml"), largeProfileKeys, layout),
                             QStringLiteral("read a profile of changed keys, %1").arg(kind), scalingTarget);
    }
}

void clientKitBench(BenchHarness &harness)
{
    QTemporaryDir base;
    const QString path = base.path() + QStringLiteral("/Packages/large.xar");
    BenchData::writeClientKit(path, QStringLiteral("Large"), 5000, 50000);
    harness.compare(
        QStringLiteral("read a client kit, 5000 keys, 50000 file entries"), 1.2,
        [&] {
            Registry registry;
            return BenchHarness::timed([&] { registry.loadDefaults(base.path(), path, Platform(version500, 0x100)); });
        },
        [&] { return Floors::kitPassNs(path); });
}

void kitCacheBench(BenchHarness &harness)
{
    QTemporaryDir base;
    QStringList kits;
    for (int i = 0; i < 10; ++i) {
        kits.append(base.path() + QStringLiteral("/Packages/kit%1.xar").arg(i));
        BenchData::writeClientKit(kits.last(), QString::number(i), 300, 3000);
    }
    harness.compare(
        QStringLiteral("10 common kits for 5.0.0's five models vs each once"), 1.1,
        [&] {
            Registry registry;
            return BenchHarness::timed([&] { registry.loadClientKits(base.path(), Platform(version500)); });
        },
        [&] {
            Registry registry;
            return BenchHarness::timed([&] {
                for (const QString &kit : std::as_const(kits))
                    registry.loadDefaults(base.path(), kit, Platform(version500, 0x100));
            });
        });
}

// A change of OS version with a thousand modified keys, as the platform page
// makes it: the change previewed on a registry of its own, then applied. The
// floor reads the new platform's defaults and writes and reads the document
// that carries the keys, with the bare libraries.
void platformChangeBench(BenchHarness &harness)
{
    constexpr int modifiedKeys = 1000;
    Registry registry;
    registry.setPlatform(Platform(version500), QStringLiteral("standard"));
    for (int i = 0; i < modifiedKeys; ++i) {
        const NodePath path(QStringLiteral("root/Bench/dir%1/key%2").arg(i / 100).arg(i % 100));
        registry.create(path, TypeString);
        registry.set(path, QStringLiteral("modified value %1").arg(i), ParamValue);
        registry.commit(path);
    }
    const DocumentTokens document(profileDocument(registry, ProfileLayout::Compact));
    const QStringList files = BenchData::defaultFiles(version440);
    harness.compare(
        QStringLiteral("platform change 5.0.0 -> 4.4.0, %1 modified keys").arg(modifiedKeys), 1.5,
        [&] {
            const qint64 elapsed = BenchHarness::timed([&] {
                // Versions before 5.0.0 run the "roro" configuration.
                PlatformChange change(registry, Platform(version440), QStringLiteral("roro"));
                change.apply();
            });
            PlatformChange back(registry, Platform(version500), QStringLiteral("standard"));
            back.apply(); // untimed, for the next run
            return elapsed;
        },
        [&] { return Floors::platformChangeNs(files, document); });
}

int runComparisons(int pairs, const QString &only, bool oursOnly)
{
    BenchHarness harness(pairs);
    harness.setOursOnly(oursOnly);
    const auto wanted = [&](const char *group) { return QLatin1String(group).contains(only); };
    if (wanted("setPlatform 5.0.0"))
        setPlatformBench(harness, QStringLiteral("setPlatform 5.0.0"), 1.5, Platform(version500),
                         BenchData::defaultFiles(version500));
    if (wanted("setPlatform of every version"))
        setPlatformBench(harness, QStringLiteral("setPlatform of every version"), 1.8, Platform::all(), allDefaultFiles());
    if (wanted("scaled defaults"))
        scaledDefaultsBenches(harness);
    if (wanted("profile"))
        profileBenches(harness);
    if (wanted("changed keys"))
        changedKeysBenches(harness);
    if (wanted("client kit"))
        clientKitBench(harness);
    if (wanted("common kits"))
        kitCacheBench(harness);
    if (wanted("platform change"))
        platformChangeBench(harness);
    return 0;
}

// Peak memory per changed key: a profile without changes is opened first and
// let go, so that what the process and the defaults take is in the baseline.
int measureGrowth(const QString &empty, const QString &large)
{
    {
        Registry registry;
        if (registry.loadProfile(empty) != Ok)
            return 1;
    }
    const qint64 before = BenchHarness::peakRssKiB();
    Registry registry;
    if (registry.loadProfile(large) != Ok)
        return 1;
    const double perKey = double(BenchHarness::peakRssKiB() - before) * 1024 / largeProfileKeys;
    BenchHarness::printMemory(QStringLiteral("peak RSS growth per changed key, profile of 200,000 changed keys"),
                              perKey, QStringLiteral("bytes"), 600);
    return 0;
}

int measureAttachment(const QString &path)
{
    Registry registry;
    if (registry.loadProfile(path) != Ok)
        return 1;
    const double peakMiB = double(BenchHarness::peakRssKiB()) / 1024;
    const double fileMiB = double(QFileInfo(path).size()) / mebibyte;
    BenchHarness::printMemory(QStringLiteral("peak RSS reading a profile with a 100 MB attachment (%1 MiB file)")
                                  .arg(QString::number(fileMiB, 'f', 0)),
                              peakMiB, QStringLiteral("MiB"));
    BenchHarness::printMemory(QStringLiteral("the same, as a multiple of the file's size"), peakMiB / fileMiB,
                              QStringLiteral("x"), 2.5);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    initDefaultSets();
    qputenv("LUMO_AUTO_UPDATE_PATH", "");
    qInstallMessageHandler(&silence);

    const QStringList arguments = app.arguments();
    const auto option = [&](const QString &name) {
        const qsizetype at = arguments.indexOf(name);
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
    };
    // The editor keeps its languages' descriptions besides en_US; the tool
    // and the timed rows, unless asked, en_US alone.
    const QStringList languages =
        option(QStringLiteral("--description-languages")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    DescriptionLanguages::setKept(languages);
    if (arguments.contains(QStringLiteral("--peak-all"))) {
        Registry registry;
        registry.setPlatform(Platform::all(), QStringLiteral("standard"));
        const QString kept = languages.isEmpty() ? QString()
                                                 : QStringLiteral(", descriptions in en_US, %1").arg(languages.join(QStringLiteral(", ")));
        BenchHarness::printMemory(QStringLiteral("peak RSS after setPlatform(Platform::all)") + kept,
                                  double(BenchHarness::peakRssKiB()) / 1024, QStringLiteral("MiB"), 16);
        return 0;
    }
    // Memory is measured in a fresh process, and the data is written by
    // another: a child starts with its parent's peak, even after exec.
    if (const QString path = option(QStringLiteral("--write-changed-keys")); !path.isEmpty())
        return BenchData::writeChangedKeysProfile(path, option(QStringLiteral("--keys")).toInt(), qEnvironmentVariableIsSet("FLAT") ? BenchData::Layout::Flat : BenchData::Layout::Nested) ? 0 : 1;
    if (const QString path = option(QStringLiteral("--write-attachment")); !path.isEmpty())
        return BenchData::writeAttachmentProfile(path, 100 * 1000 * 1000) ? 0 : 1;
    if (const QString files = option(QStringLiteral("--measure-growth")); !files.isEmpty())
        return measureGrowth(files.section(QLatin1Char(','), 0, 0), files.section(QLatin1Char(','), 1));
    if (const QString file = option(QStringLiteral("--measure-attachment")); !file.isEmpty())
        return measureAttachment(file);
    const auto child = [](const QStringList &childArguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QCoreApplication::applicationFilePath(), childArguments);
        return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    };
    if (arguments.contains(QStringLiteral("--peak-growth"))) {
        QTemporaryDir directory;
        const QString empty = directory.filePath(QStringLiteral("empty.xml"));
        const QString large = directory.filePath(QStringLiteral("large.xml"));
        const bool ok = child({QStringLiteral("--write-changed-keys"), empty, QStringLiteral("--keys"), QStringLiteral("0")})
            && child({QStringLiteral("--write-changed-keys"), large, QStringLiteral("--keys"), QString::number(largeProfileKeys)})
            && child({QStringLiteral("--measure-growth"), empty + QLatin1Char(',') + large});
        return ok ? 0 : 1;
    }
    if (arguments.contains(QStringLiteral("--peak-attachment"))) {
        QTemporaryDir directory;
        const QString path = directory.filePath(QStringLiteral("attachment.xml"));
        const bool ok = child({QStringLiteral("--write-attachment"), path})
            && child({QStringLiteral("--measure-attachment"), path});
        return ok ? 0 : 1;
    }
    const int pairs = option(QStringLiteral("--pairs")).toInt();
    return runComparisons(pairs > 0 ? pairs : 7, option(QStringLiteral("--only")),
                          arguments.contains(QStringLiteral("--ours-only")));
}
