/*
 * Holds two value ciphers. One turns plain text into a prefixed, base64-coded RC4 stored form and
 * back, using a key read once per process. The other computes a "$5$" SHA-256 crypt hash from a
 * key and a salt text that may carry a rounds count. makeCryptSalt supplies random salts for it.
 */
#include "valuecipher.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSettings>

#include <array>

namespace Tamarin {

namespace {

QByteArray defaultRc4Key()
{
    // Used only when the user settings give no key.
    return QByteArrayLiteral("OswYVcDjMkUO5Wt");
}

QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

// The bytes of source repeated until length bytes are taken.
QByteArray repeatedTo(const QByteArray &source, qsizetype length)
{
    QByteArray result;
    result.reserve(length);
    // Whole copies first, then a cut copy: a 32-byte source and length 70 give two copies and then
    // 6 bytes; length 0 gives an empty result.
    while (result.size() + source.size() <= length)
        result.append(source);
    result.append(source.left(length - result.size()));
    return result;
}

void appendBase64Group(QString &out, uchar b2, uchar b1, uchar b0, int count)
{
    static const char alphabet[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // Three bytes form a 24-bit word, emitted six bits at a time, lowest first; count 3 suits a
    // final group that holds only two bytes (16 bits).
    uint word = (uint(b2) << 16) | (uint(b1) << 8) | b0;
    for (int i = 0; i < count; ++i) {
        out.append(QLatin1Char(alphabet[word & 0x3f]));
        word >>= 6;
    }
}

} // namespace

const QString &ValueCipher::storedFormPrefix()
{
    // Marks a value as being in the stored form.
    static const QString prefix = QStringLiteral("VUVI.1");
    return prefix;
}

QByteArray ValueCipher::rc4Key()
{
    // Read on the first call only; later changes to the setting take effect in a new process. An
    // empty setting falls back to the built-in key, so the key is never empty.
    static const QByteArray key = [] {
        const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                                 QStringLiteral("Lumotech"), QStringLiteral("Rirezav Ivuzov"));
        const QByteArray configured = settings.value(QStringLiteral("ValueCipher/rc4Key")).toByteArray();
        return configured.isEmpty() ? defaultRc4Key() : configured;
    }();
    return key;
}

QByteArray ValueCipher::rc4Transform(const QByteArray &data)
{
    const QByteArray key = rc4Key();
    std::array<uchar, 256> state;
    for (int i = 0; i < 256; ++i)
        state[i] = uchar(i);
    // Key schedule: key bytes repeat through i % key.size() over all 256 state entries.
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + state[i] + uchar(key.at(i % key.size()))) & 0xff;
        std::swap(state[i], state[j]);
    }
    QByteArray out(data.size(), Qt::Uninitialized);
    // Each data byte is XORed with the next keystream byte, so the same call both enciphers and
    // deciphers.
    for (qsizetype n = 0, i = 0, j = 0; n < data.size(); ++n) {
        i = (i + 1) & 0xff;
        j = (j + state[i]) & 0xff;
        std::swap(state[i], state[j]);
        out[n] = char(uchar(data.at(n)) ^ state[(state[i] + state[j]) & 0xff]);
    }
    return out;
}

QString ValueCipher::encodeStoredForm(const QString &plain)
{
    // Plain text goes to UTF-8, is enciphered, then base64-coded after the prefix.
    return storedFormPrefix() + QString::fromLatin1(rc4Transform(plain.toUtf8()).toBase64());
}

QString ValueCipher::decodeStoredForm(const QString &stored)
{
    // Drops as many leading characters as the prefix has, then undoes the base64 and the cipher.
    const QByteArray cipher = QByteArray::fromBase64(stored.mid(storedFormPrefix().size()).toLatin1());
    return QString::fromUtf8(rc4Transform(cipher));
}

QString ValueCipher::makeCryptSalt()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789./";
    QRandomGenerator *random = QRandomGenerator::system();
    // generate() % 9 gives 0 to 8, so salts are 8 to 16 characters long.
    const int length = int(random->generate() % 9) + 8;
    QString salt;
    salt.reserve(length);
    for (int i = 0; i < length; ++i)
        salt.append(QLatin1Char(alphabet[random->generate() % 64]));
    return salt;
}

QString ValueCipher::sha256Crypt(const QByteArray &key, const QString &saltText)
{
    constexpr int defaultRounds = 5000;
    constexpr qulonglong minRounds = 1000;
    constexpr qulonglong maxRounds = 999999999;
    static const QString prefix = QStringLiteral("$5$");
    static const QString roundsPrefix = QStringLiteral("rounds=");

    QString salt = saltText;
    // A whole earlier result can be passed as saltText: its prefix, rounds and salt are reused.
    if (salt.startsWith(prefix))
        salt.remove(0, prefix.size());

    qulonglong rounds = defaultRounds;
    bool customRounds = false;
    if (salt.startsWith(roundsPrefix)) {
        const qsizetype end = salt.indexOf(QLatin1Char('$'));
        bool ok = false;
        // "rounds=10$abc" asks for 10 rounds, clamped to 1000, leaving salt "abc"; a missing '$'
        // or a non-number leaves the text as part of the salt.
        const qulonglong wanted = salt.mid(roundsPrefix.size(), end - roundsPrefix.size()).toULongLong(&ok);
        if (end > 0 && ok) {
            rounds = std::clamp(wanted, minRounds, maxRounds);
            customRounds = true;
            salt.remove(0, end + 1);
        }
    }
    const qsizetype saltEnd = salt.indexOf(QLatin1Char('$'));
    // The salt ends at its first '$' and after 16 characters; the bytes are cut to 16 again
    // because non-ASCII characters take several UTF-8 bytes.
    salt = salt.left(std::min<qsizetype>(saltEnd < 0 ? salt.size() : saltEnd, 16));
    const QByteArray saltBytes = salt.toUtf8().left(16);

    const QByteArray alternate = sha256(key + saltBytes + key);
    QCryptographicHash first(QCryptographicHash::Sha256);
    first.addData(key);
    first.addData(saltBytes);
    qsizetype count = key.size();
    // One whole alternate hash per full 32 bytes of key length, then the rest: a 40-byte key adds
    // one hash, then 8 bytes.
    for (; count > 32; count -= 32)
        first.addData(alternate);
    first.addData(alternate.left(count));
    // Bits of the key length from the lowest: a 1 adds the alternate hash, a 0 adds the key;
    // length 5 (101) adds alternate, key, alternate.
    for (count = key.size(); count > 0; count >>= 1)
        first.addData((count & 1) ? alternate : key);
    QByteArray digest = first.result();

    QCryptographicHash keyHash(QCryptographicHash::Sha256);
    // The key is hashed once per key byte, and the result is repeated to the key's length.
    for (qsizetype i = 0; i < key.size(); ++i)
        keyHash.addData(key);
    const QByteArray keyBytes = repeatedTo(keyHash.result(), key.size());

    QCryptographicHash saltHash(QCryptographicHash::Sha256);
    // The salt is hashed 16 times plus the value of the digest's first byte, then repeated to the
    // salt's length.
    for (int i = 0; i < 16 + uchar(digest.at(0)); ++i)
        saltHash.addData(saltBytes);
    const QByteArray saltSequence = repeatedTo(saltHash.result(), saltBytes.size());

    QCryptographicHash round(QCryptographicHash::Sha256);
    // Odd rounds start with the key bytes and end with the digest, even rounds the reverse; the
    // salt is skipped when i is divisible by 3, the key bytes when divisible by 7.
    for (qulonglong i = 0; i < rounds; ++i) {
        round.reset();
        round.addData((i & 1) ? keyBytes : digest);
        if (i % 3)
            round.addData(saltSequence);
        if (i % 7)
            round.addData(keyBytes);
        round.addData((i & 1) ? digest : keyBytes);
        digest = round.result();
    }

    QString out = prefix;
    // rounds= appears only when the salt asked for it, showing the clamped count.
    if (customRounds)
        out += roundsPrefix + QString::number(rounds) + QLatin1Char('$');
    out += QString::fromUtf8(saltBytes) + QLatin1Char('$');
    const auto b = [&digest](int i) { return uchar(digest.at(i)); };
    // The 32 digest bytes are written in a fixed interleaved order: ten groups of three bytes as
    // four characters each, then the last two bytes as three, 43 characters in all.
    appendBase64Group(out, b(0), b(10), b(20), 4);
    appendBase64Group(out, b(21), b(1), b(11), 4);
    appendBase64Group(out, b(12), b(22), b(2), 4);
    appendBase64Group(out, b(3), b(13), b(23), 4);
    appendBase64Group(out, b(24), b(4), b(14), 4);
    appendBase64Group(out, b(15), b(25), b(5), 4);
    appendBase64Group(out, b(6), b(16), b(26), 4);
    appendBase64Group(out, b(27), b(7), b(17), 4);
    appendBase64Group(out, b(18), b(28), b(8), 4);
    appendBase64Group(out, b(9), b(19), b(29), 4);
    appendBase64Group(out, 0, b(31), b(30), 3);
    return out;
}

} // namespace Tamarin
