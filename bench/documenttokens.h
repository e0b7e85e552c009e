#pragma once

#include <QByteArray>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

#include <vector>

// A document as the list of its elements and texts, so that a floor can write
// exactly the document our writer wrote, with QXmlStreamWriter alone.
class DocumentTokens final
{
public:
    explicit DocumentTokens(const QByteArray &document);

    // The document written again by a bare QXmlStreamWriter.
    QByteArray write(bool indented) const;

private:
    struct Token
    {
        QXmlStreamReader::TokenType type;
        QString name;
        QXmlStreamAttributes attributes;
        QString text;
    };

    std::vector<Token> m_tokens;
};
