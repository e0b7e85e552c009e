// Property: a profile written from any registry over the built-in defaults
// reads back into the same settings and files, and writing it again gives the
// same document. The registries are random; the seed is fixed and printed
// with every failure (TAMARIN_ROUNDTRIP_SEED replays another one).
#include <defaultsetresources.h>
#include <tamarin.h>

#include <QBuffer>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QUuid>
#include <QXmlStreamWriter>

using namespace Tamarin;

namespace {

// Number of random registries per run; case i always takes the i-th seed of the run's generator,
// so the same run seed gives the same cases.
constexpr int caseCount = 300;
// Run seed used when TAMARIN_ROUNDTRIP_SEED is unset; failures print it with the case seed.
constexpr quint32 defaultSeed = 20261212;

// Writes the whole profile with base64 content into memory and returns it as text, with the Name
// element emptied so two writings made at different moments can be compared.
QString write(const Registry &registry)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    registry.writeProfile(writer, ContentBase64);
    // The "Name" line carries the date of writing.
    static const QRegularExpression name(QStringLiteral("<Name>[^<]*</Name>"));
    return QString::fromUtf8(buffer.data()).replace(name, QStringLiteral("<Name/>"));
}

// Every visible key below node, by path.
void collectKeys(const Node *node, QMap<QString, const NodeKey *> &keys)
{
    const QList<Node *> children = node->children(false);
    // Anything that is not a key is descended into, so keys are found at any depth; the map keeps
    // them sorted by path, which makes two registries' key lists comparable.
    for (const Node *child : children) {
        if (child->type() == RegKey)
            keys.insert(child->path(), static_cast<const NodeKey *>(child));
        else
            collectKeys(child, keys);
    }
}

// Appends every directory path below node, each parent before its children; a child that is not a
// directory is skipped along with everything under it.
void collectDirs(const Node *node, QStringList &dirs)
{
    const QList<Node *> children = node->children(false);
    for (const Node *child : children) {
        if (child->type() == RegDir) {
            dirs.append(child->path());
            collectDirs(child, dirs);
        }
    }
}

// Makes the random edits of one case and describes them for a failure report.
class RandomEditor final
{
public:
    // Every edit and every value come from one generator seeded with the case seed, so a case
    // replays exactly from that seed.
    RandomEditor(Registry &registry, quint32 seed) : m_registry(registry), m_random(seed) {}

    // Makes 1 to 12 edits, each drawn with equal odds among changing a key, creating a directory,
    // creating a key and attaching a file.
    void edit()
    {
        const int count = 1 + int(m_random.bounded(12));
        for (int i = 0; i < count; ++i) {
            switch (m_random.bounded(4)) {
            case 0:
                changeKey();
                break;
            case 1:
                createDirectory();
                break;
            case 2:
                createKey();
                break;
            default:
                attachFile();
                break;
            }
        }
    }

    // Only edits the registry accepted are logged, plus attachments whose path was refused.
    QString log() const { return m_log.join(QLatin1Char('\n')); }

private:
    // Draws a uniformly chosen element; callers make sure the list is not empty.
    template<typename T>
    const T &pick(const QList<T> &list)
    {
        return list.at(m_random.bounded(int(list.size())));
    }

    // Text without surrounding white space (the reader trims values), with
    // the characters XML escapes, line ends, non-Latin letters, a surrogate
    // pair, and now and then a character no XML document can carry, which
    // the registry must refuse.
    QString text(int maxLength)
    {
        static const QString pool = QStringLiteral("abcXYZ019 <>&\"'\r\n\t\u00e9\u4e2d]]>\U0001F600=;:.,-_{}()");
        static const QList<QChar> unwritable{QChar(0x1), QChar(0x1f), QChar(0xfffe), QChar(0xd800), QChar(0xdc00)};
        QString result;
        // Draws 0 to maxLength characters; a surrogate pair adds two code units, so the text may
        // reach twice maxLength units before trimming, and trimming can leave it empty.
        const int length = int(m_random.bounded(maxLength + 1));
        for (int i = 0; i < length; ++i) {
            // One draw in a hundred takes an unwritable character instead of one from the pool.
            if (m_random.bounded(100) == 0) {
                result += pick(unwritable);
                continue;
            }
            const qsizetype at = m_random.bounded(int(pool.size()));
            // Never split a surrogate pair of the pool.
            if (pool.at(at).isLowSurrogate())
                result += pool.mid(at - 1, 2);
            else if (pool.at(at).isHighSurrogate())
                result += pool.mid(at, 2);
            else
                result += pool.at(at);
        }
        // Trimming last means the pool's spaces, tabs and line ends can only survive inside the
        // text.
        return result.trimmed();
    }

    // An empty name falls back to "n", and so does "{UUID}", the name that turns a directory into
    // a list; repeated names make create fail, which the callers accept.
    QString name()
    {
        QString candidate = text(12).remove(QLatin1Char('/'));
        return candidate.isEmpty() || candidate == QLatin1String("{UUID}") ? QStringLiteral("n") : candidate;
    }

    // Produces a value in the syntax of the key's type so that most sets succeed; types not listed
    // get free text of up to 40 draws.
    QString valueFor(int type)
    {
        switch (type) {
        case TypeUuid: {
            QByteArray bytes(16, Qt::Uninitialized);
            for (char &byte : bytes)
                byte = char(m_random.bounded(256));
            // The 16 random bytes give a UUID string in braces, the default form of
            // QUuid::toString.
            return QUuid::fromRfc4122(bytes).toString();
        }
        case TypeChar:
            return QString(QChar(u'a' + char16_t(m_random.bounded(26))));
        case TypeIpv4:
            return QStringLiteral("%1.%2.%3.%4").arg(m_random.bounded(256)).arg(m_random.bounded(256))
                .arg(m_random.bounded(256)).arg(m_random.bounded(256));
        case TypeIpv6:
            // Link-local form with two hex groups from 0 to ffff, for example "fe80::1a:ff02".
            return QStringLiteral("fe80::%1:%2").arg(m_random.bounded(0x10000), 0, 16).arg(m_random.bounded(0x10000), 0, 16);
        case TypeIpAddr:
            return valueFor(m_random.bounded(2) ? TypeIpv4 : TypeIpv6);
        case TypeNumber:
            return QString::number(m_random.bounded(100000));
        case TypeFloat:
            // Integer part 0 to 999 and fraction 0 to 99 without zero padding: draws 7 and 5 give
            // "7.5".
            return QStringLiteral("%1.%2").arg(m_random.bounded(1000)).arg(m_random.bounded(100));
        case TypeBool: {
            static const QStringList literals{"true", "false", "0", "1", "on", "off"};
            return literals.at(m_random.bounded(int(literals.size())));
        }
        default:
            return text(40);
        }
    }

    void changeKey()
    {
        QMap<QString, const NodeKey *> keys;
        collectKeys(m_registry.top(), keys);
        if (keys.isEmpty())
            return;
        // Draws a path uniformly from the sorted paths; the commit below runs whatever set
        // returned.
        const QString path = pick(keys.keys());
        const QString value = valueFor(keys.value(path)->valueType());
        if (m_registry.set(path, value, ParamValue) == Ok)
            m_log << QStringLiteral("set %1 = %2").arg(path, value);
        m_registry.commit(path);
    }

    QString someDirectory()
    {
        QStringList dirs;
        collectDirs(m_registry.top(), dirs);
        // Only directories under root qualify, so edits never land beside it; with none, root
        // itself is used.
        dirs.removeIf([](const QString &dir) { return !dir.startsWith(QLatin1String("root")); });
        return dirs.isEmpty() ? QStringLiteral("root") : pick(dirs);
    }

    void createDirectory()
    {
        // The trailing slash asks create for a directory instead of a key.
        const QString path = someDirectory() + QLatin1Char('/') + name() + QLatin1Char('/');
        if (m_registry.create(path, TypeString) == Ok)
            m_log << QStringLiteral("mkdir %1").arg(path);
        // Committing at root covers the new node however deep it was placed.
        m_registry.commit(QStringLiteral("root"));
    }

    void createKey()
    {
        const QString path = someDirectory() + QLatin1Char('/') + name();
        // Draws any type value from zero up to, but not including, TypeError.
        const int type = int(m_random.bounded(int(TypeError)));
        if (m_registry.create(path, type) != Ok)
            return;
        m_registry.commit(QStringLiteral("root"));
        const QString value = valueFor(type);
        // The result of set is not checked, so the log records the value tried even when it was
        // refused.
        m_registry.set(path, value, ParamValue);
        m_registry.commit(path);
        m_log << QStringLiteral("mkkey %1 (type %2) = %3").arg(path).arg(type).arg(value);
    }

    void attachFile()
    {
        // The file is freed here when its path is refused; otherwise it is handed to addFile.
        auto *file = new MFile;
        QString path;
        // One to four levels, each starting with a slash, for example "/n/ab".
        for (int parts = 1 + int(m_random.bounded(4)); parts > 0; --parts)
            path += QLatin1Char('/') + name();
        if (!file->setPath(path)) {
            m_log << QStringLiteral("attach refused: %1").arg(path);
            delete file;
            return;
        }
        // What the format carries: a link has a target and no content, a
        // directory a content but no owner, group or permissions.
        const auto kind = MFile::Type(1 + m_random.bounded(3));
        file->setType(kind);
        QByteArray content;
        if (kind == MFile::Link) {
            // A target the file refuses is replaced by "/target".
            if (!file->setSymlink(QLatin1Char('/') + name()))
                file->setSymlink(QStringLiteral("/target"));
        } else {
            // 0 to 1999 random bytes, so empty content also occurs.
            content.resize(m_random.bounded(2000));
            for (char &byte : content)
                byte = char(m_random.bounded(256));
            file->setContent(content);
        }
        if (kind != MFile::Directory) {
            // Permissions below 0x1000; owner and group take any 32-bit value.
            file->setPermissions(m_random.bounded(0x1000));
            file->setOwner(m_random.generate());
            file->setGroup(m_random.generate());
        }
        m_registry.files()->addFile(file);
        m_log << QStringLiteral("attach %1 (kind %2, %3 bytes)").arg(path).arg(file->type()).arg(content.size());
    }

    Registry &m_registry;
    QRandomGenerator m_random;
    QStringList m_log;
};

// Joins every field compared into one line separated by '|', the content in base64 so binary bytes
// compare as text.
QString describe(const MFile *file)
{
    return QStringList{QString::number(file->type()), file->path(), QString::number(file->permissions()),
                       file->symlink(), QString::fromLatin1(file->content().toBase64()),
                       QString::number(file->owner()), QString::number(file->group())}
        .join(QLatin1Char('|'));
}

} // namespace

class TestRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The built-in default sets are made available once for all cases, and the library's log
        // categories are silenced so refused edits do not flood the output.
        initDefaultSets();
        QLoggingCategory::setFilterRules(QStringLiteral("tamarin.*=false"));
    }

    void writeReadWriteKeepsEverything()
    {
        // qEnvironmentVariableIntValue gives 0 for a value it cannot parse, so such a seed replays
        // seed 0.
        const quint32 seed = qEnvironmentVariableIsSet("TAMARIN_ROUNDTRIP_SEED")
            ? quint32(qEnvironmentVariableIntValue("TAMARIN_ROUNDTRIP_SEED"))
            : defaultSeed;
        QRandomGenerator seeds(seed);
        for (int i = 0; i < caseCount; ++i) {
            const quint32 caseSeed = seeds.generate();
            // The lowest bit of the case seed picks platform and configuration, so both pairs
            // occur about equally.
            const bool newest = caseSeed % 2;
            Registry original;
            original.setPlatform(Platform(newest ? 0x400 : 0x200),
                                 newest ? QStringLiteral("standard") : QStringLiteral("roro"));
            RandomEditor editor(original, caseSeed);
            editor.edit();
            // Built before the first check so every failure message names the seeds and the edits.
            const QString context = QStringLiteral("seed %1, case %2 (case seed %3); edits:\n%4")
                                        .arg(seed).arg(i).arg(caseSeed).arg(editor.log());

            const QString first = write(original);
            Registry back;
            QBuffer buffer;
            buffer.setData(first.toUtf8());
            buffer.open(QIODevice::ReadOnly);
            // false is passed to readProfile as every case passes it; the check is that the read
            // succeeds.
            QVERIFY2(back.readProfile(&buffer, false) == Ok, qPrintable(context));
            const QString second = write(back);
            // Writing the read registry must reproduce the first document exactly.
            QVERIFY2(first == second, qPrintable(context + QStringLiteral("\nfirst:\n") + first
                                                 + QStringLiteral("\nsecond:\n") + second));

            QMap<QString, const NodeKey *> written;
            QMap<QString, const NodeKey *> read;
            collectKeys(original.top(), written);
            collectKeys(back.top(), read);
            // Both registries must hold the same key paths before values are compared one by one.
            QVERIFY2(written.keys() == read.keys(), qPrintable(context));
            for (auto it = written.cbegin(); it != written.cend(); ++it) {
                const QString expected = it.value()->value(ModeStored);
                const QString actual = read.value(it.key())->value(ModeStored);
                QVERIFY2(expected == actual, qPrintable(context + QStringLiteral("\nkey %1: %2 became %3")
                                                                      .arg(it.key(), expected, actual)));
            }

            QStringList writtenFiles;
            QStringList readFiles;
            // Attached files are compared in list order, so reading must keep the order of
            // writing.
            for (const MFile *file : original.files()->files(ProfileFiles::Attached))
                writtenFiles << describe(file);
            for (const MFile *file : back.files()->files(ProfileFiles::Attached))
                readFiles << describe(file);
            QVERIFY2(writtenFiles == readFiles, qPrintable(context));
        }
    }
};

QTEST_GUILESS_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
