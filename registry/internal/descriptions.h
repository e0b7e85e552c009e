#pragma once

#include "nodevalue.h"

#include <QByteArray>
#include <QStringView>

#include <vector>

namespace Tamarin {

// One node's descriptions, one per language (a description that names no
// language counts as en_US). A node holds a few at most, the kept languages
// (DescriptionLanguages), so a short list searched in order. The texts stay
// in UTF-8 as the defaults files hold them, about half the memory of
// QString's UTF-16 for these mostly Latin texts; a description is decoded
// when asked for, which the editor does for one node at a time.
class Descriptions final
{
public:
    // The description in exactly that language; empty when there is none.
    NodeValue find(QStringView language) const;
    bool contains(QStringView language) const { return entry(language) != nullptr; }
    // Replaces the description of the same language, or adds it.
    void set(const QByteArray &utf8, const QString &config, const QString &language);

private:
    struct Entry
    {
        QByteArray text; // UTF-8
        QString config;
        QString language;
    };

    const Entry *entry(QStringView language) const;

    std::vector<Entry> m_entries;
};

} // namespace Tamarin
