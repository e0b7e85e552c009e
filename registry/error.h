#pragma once

#include <QString>

namespace Tamarin {

// Thrown by the XML handlers to end a parse; the operation that started the
// parse catches it and reports the message. Nothing else throws.
class Error
{
public:
    explicit Error(const QString &message) : m_message(message) {}
    virtual ~Error() = default;

    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace Tamarin
