#include "base64contentsink.h"

#include "mfile.h"

namespace Tamarin {

namespace {

// The six bits of a Base64 character; -1 for any other byte.
int sextet(uchar c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

void Base64ContentSink::start(MFile *file)
{
    m_file = file;
    m_content = QByteArray();
    m_bits = 0;
    m_bitCount = 0;
}

void Base64ContentSink::append(QByteArrayView utf8)
{
    // Every four characters make three bytes; room for the whole piece at
    // once, handed back below.
    const qsizetype at = m_content.size();
    m_content.resize(at + utf8.size() * 3 / 4 + 3);
    char *out = m_content.data() + at;
    for (const char c : utf8) {
        const int value = sextet(uchar(c));
        if (value < 0)
            continue;
        m_bits = (m_bits << 6) | quint32(value);
        m_bitCount += 6;
        if (m_bitCount >= 8) {
            m_bitCount -= 8;
            *out++ = char(m_bits >> m_bitCount);
            m_bits &= (1u << m_bitCount) - 1;
        }
    }
    m_content.resize(out - m_content.constData());
}

void Base64ContentSink::finish()
{
    if (m_file)
        m_file->setContent(std::exchange(m_content, QByteArray()));
    m_file = nullptr;
}

} // namespace Tamarin
