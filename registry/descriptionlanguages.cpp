/*
 * Keeps the process-wide list of description languages, always with en_US first; setKept rebuilds
 * it and the queries read it.
 */
#include "descriptionlanguages.h"

namespace Tamarin {

namespace {

// en_US first, then the kept languages.
QStringList &languages()
{
    static QStringList list{DescriptionLanguages::fallback()};
    return list;
}

} // namespace

const QString &DescriptionLanguages::fallback()
{
    static const QString language = QStringLiteral("en_US");
    return language;
}

void DescriptionLanguages::setKept(const QStringList &kept)
{
    // Rebuilt from en_US on each call, with empty names and repeats dropped: {"de_DE", "",
    // "de_DE", "en_US"} yields en_US and de_DE, and count() returns 2.
    QStringList list{fallback()};
    for (const QString &language : kept) {
        if (!language.isEmpty() && !list.contains(language))
            list.append(language);
    }
    languages() = list;
}

QStringList DescriptionLanguages::kept()
{
    return languages().mid(1);
}

qsizetype DescriptionLanguages::count()
{
    return languages().size();
}

bool DescriptionLanguages::isKept(QStringView language)
{
    // An empty language counts as en_US and is always kept.
    return language.isEmpty() || languages().contains(language);
}

} // namespace Tamarin
