#pragma once

#include <QString>

namespace Tamarin {

// A description text together with the configuration and the language it
// was written for (empty: any).
class NodeValue : public QString
{
public:
    NodeValue() = default;
    NodeValue(const QString &text, const QString &config = QString(), const QString &lang = QString())
        : QString(text), m_config(config), m_lang(lang)
    {
    }
    virtual ~NodeValue() = default;

    QString config() const { return m_config; }
    QString lang() const { return m_lang; }

private:
    QString m_config;
    QString m_lang;
};

} // namespace Tamarin
