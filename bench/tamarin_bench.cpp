// Benchmarks of the settings library against the bare libraries: loading
// defaults, profiles and client kits. scripts/bench.sh runs it and prints the
// table; see docs/performance.md.
//
//   tamarin_bench [--repetitions N] [--only WORD]
//                                       the timed comparisons (those whose
//                                       group name contains WORD)
//   tamarin_bench --peak-all            peak memory after setPlatform(Platform::all)
//   tamarin_bench --write-profile FILE  writes the large profile
//   tamarin_bench --peak-profile FILE   peak memory after opening it

#include "benchdata.h"
#include "benchharness.h"
#include "floors.h"

#include <defaultsetresources.h>
#include <tamarin.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

using namespace Tamarin;

namespace {

constexpr quint32 version500 = 0x400;
constexpr int profileKeys = 10000;
constexpr int profileFiles = 20;
constexpr qsizetype mebibyte = 1024 * 1024;

volatile qint64 sink = 0;

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

QStringList allDefaultFiles()
{
    QStringList files;
    for (quint32 version : Platform::all().versionList())
        files += BenchData::defaultFiles(version);
    return files;
}

// A profile document as a list of tokens, so that the floor writes exactly
// the document the registry wrote, without the registry.
struct Token
{
    QXmlStreamReader::TokenType type;
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
};

std::vector<Token> tokenize(const QByteArray &document)
{
    std::vector<Token> tokens;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        const auto type = reader.readNext();
        if (type == QXmlStreamReader::StartElement)
            tokens.push_back({type, reader.name().toString(), reader.attributes(), {}});
        else if (type == QXmlStreamReader::EndElement)
            tokens.push_back({type, {}, {}, {}});
        else if (type == QXmlStreamReader::Characters && !reader.isWhitespace())
            tokens.push_back({type, {}, {}, reader.text().toString()});
    }
    return tokens;
}

void replay(const std::vector<Token> &tokens, QXmlStreamWriter &writer)
{
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    for (const Token &token : tokens) {
        if (token.type == QXmlStreamReader::StartElement) {
            writer.writeStartElement(token.name);
            writer.writeAttributes(token.attributes);
        } else if (token.type == QXmlStreamReader::EndElement) {
            writer.writeEndElement();
        } else {
            writer.writeCharacters(token.text);
        }
    }
    writer.writeEndDocument();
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
            [=] { return BenchHarness::timed([&] { sink = sink + Floors::xmlPass(files); }); }};
}

BenchHarness::Result setPlatformBench(BenchHarness &harness, const QString &name, const QString &target,
                                      const QString &location, const Platform &platform, const QStringList &files)
{
    const BenchHarness::Sized work = setPlatformWork(name, location, platform, files);
    return harness.compare(name, target, work.ours, work.floor);
}

// Writing then reading back a profile of 10,000 keys and 20 files of 1 MiB
// times scale; the floor writes and reads the same document with Qt alone.
class ProfileWork final
{
public:
    explicit ProfileWork(int scale)
        : m_name(QStringLiteral("write+read profile, %1 keys, %2 files of 1 MiB")
                     .arg(profileKeys * scale)
                     .arg(profileFiles * scale))
    {
        DefaultSets::setLocation(QStringLiteral(":/"));
        m_source.setPlatform(Platform(version500), QStringLiteral("standard"));
        BenchData::addProfileWork(m_source, profileKeys * scale, profileFiles * scale, mebibyte);
        QByteArray document;
        {
            QBuffer buffer(&document);
            buffer.open(QIODevice::WriteOnly);
            QXmlStreamWriter writer(&buffer);
            m_source.writeProfile(writer, ContentBase64);
        }
        m_tokens = tokenize(document);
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
                [this] {
                    QBuffer buffer;
                    return BenchHarness::timed([&] {
                        buffer.open(QIODevice::ReadWrite);
                        QXmlStreamWriter writer(&buffer);
                        replay(m_tokens, writer);
                        buffer.seek(0);
                        sink = sink + Floors::xmlPass(&buffer);
                    });
                }};
    }

private:
    QString m_name;
    Registry m_source;
    std::vector<Token> m_tokens;
};

void clientKitBench(BenchHarness &harness)
{
    QTemporaryDir base;
    const QString path = base.path() + QStringLiteral("/Packages/large.xar");
    BenchData::writeClientKit(path, QStringLiteral("Large"), 5000, 50000);
    harness.compare(
        QStringLiteral("read a client kit, 5000 keys, 50000 file entries"), QStringLiteral("<= 1.5"),
        [&] {
            Registry registry;
            return BenchHarness::timed([&] { registry.loadDefaults(base.path(), path, Platform(version500, 0x100)); });
        },
        [&] { return BenchHarness::timed([&] { sink = sink + Floors::kitPass(path); }); });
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
        QStringLiteral("10 common kits for 5.0.0's five models vs each once"), QStringLiteral("<= 1.3"),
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

void setPlatformBenches(BenchHarness &harness)
{
    const Platform v500(version500);
    setPlatformBench(harness, QStringLiteral("setPlatform 5.0.0"), QStringLiteral("<= 2.0"), QStringLiteral(":/"),
                     v500, BenchData::defaultFiles(version500));
    setPlatformBench(harness, QStringLiteral("setPlatform of every version"), QStringLiteral("<= 2.5"),
                     QStringLiteral(":/"), Platform::all(), allDefaultFiles());

    QTemporaryDir scaled;
    const QString one = scaled.path() + QStringLiteral("/one/");
    const QString four = scaled.path() + QStringLiteral("/four/");
    BenchData::writeScaledDefaults(one, 1);
    BenchData::writeScaledDefaults(four, 4);
    DefaultSets::setLocation(one);
    const QStringList oneFiles = BenchData::defaultFiles(version500);
    DefaultSets::setLocation(four);
    const QStringList fourFiles = BenchData::defaultFiles(version500);
    const auto [oneResult, fourResult] = harness.compareSizes(
        QStringLiteral("<= 2.0"), setPlatformWork(QStringLiteral("setPlatform 5.0.0, defaults 1x (files)"), one, v500, oneFiles),
        setPlatformWork(QStringLiteral("setPlatform 5.0.0, defaults 4x (files)"), four, v500, fourFiles));
    DefaultSets::setLocation(QStringLiteral(":/"));
    BenchHarness::printScaling(QStringLiteral("setPlatform 5.0.0 defaults"), oneResult.oursMs, fourResult.oursMs);
}

int runComparisons(int repetitions, const QString &only)
{
    BenchHarness harness(repetitions);
    const auto wanted = [&](const char *group) { return QLatin1String(group).contains(only); };
    if (wanted("setPlatform"))
        setPlatformBenches(harness);
    if (wanted("profile")) {
        ProfileWork one(1);
        ProfileWork four(4);
        const auto [profileOne, profileFour] = harness.compareSizes(QStringLiteral("<= 2.0"), one.runs(), four.runs());
        BenchHarness::printScaling(QStringLiteral("write+read profile"), profileOne.oursMs, profileFour.oursMs);
    }
    if (wanted("client kit"))
        clientKitBench(harness);
    if (wanted("common kits"))
        kitCacheBench(harness);
    return 0;
}

int writeLargeProfile(const QString &path)
{
    Registry registry;
    registry.setPlatform(Platform(version500), QStringLiteral("standard"));
    BenchData::addProfileWork(registry, profileKeys, profileFiles, mebibyte);
    return registry.exportProfile(path, ContentBase64) == Ok ? 0 : 1;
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
    if (arguments.contains(QStringLiteral("--peak-all"))) {
        Registry registry;
        registry.setPlatform(Platform::all(), QStringLiteral("standard"));
        BenchHarness::printMemory(QStringLiteral("peak RSS after setPlatform(Platform::all)"), BenchHarness::peakRssKiB());
        return 0;
    }
    if (const QString file = option(QStringLiteral("--write-profile")); !file.isEmpty())
        return writeLargeProfile(file);
    if (const QString file = option(QStringLiteral("--peak-profile")); !file.isEmpty()) {
        Registry registry;
        if (registry.loadProfile(file) != Ok)
            return 1;
        BenchHarness::printMemory(QStringLiteral("peak RSS after opening the large profile"), BenchHarness::peakRssKiB());
        return 0;
    }
    const int repetitions = option(QStringLiteral("--repetitions")).toInt();
    return runComparisons(repetitions > 0 ? repetitions : 7, option(QStringLiteral("--only")));
}
