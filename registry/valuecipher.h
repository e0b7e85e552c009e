#pragma once

#include <QByteArray>
#include <QString>

namespace Tamarin {

// The two secret value types: rc4 values are kept enciphered under the key the
// clients share, crypt values are SHA-256-crypt hashes kept the same way.
class ValueCipher final
{
public:
    static const QString &storedFormPrefix();

    // The key comes from the setting "ValueCipher/rc4Key" of the application's
    // settings; without it, the key every client expects.
    static QByteArray rc4Key();
    static QByteArray rc4Transform(const QByteArray &data);

    static QString encodeStoredForm(const QString &plain);
    static QString decodeStoredForm(const QString &stored);

    static QString makeCryptSalt();
    static QString sha256Crypt(const QByteArray &key, const QString &salt);
};

} // namespace Tamarin
