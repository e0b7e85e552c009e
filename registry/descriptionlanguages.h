#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace Tamarin {

// The languages whose setting descriptions the defaults loaders keep, for
// the whole process: en_US always, which every description falls back to,
// and the languages a program shows besides (the editor's translations). A
// program that shows English only keeps en_US alone and spends no memory on
// the others. Set before any registry loads defaults: the loaders of other
// threads read it without a lock.
class DescriptionLanguages final
{
public:
    static const QString &fallback(); // "en_US"

    // The languages kept besides en_US, in locale names such as "de_DE".
    static void setKept(const QStringList &languages);
    static QStringList kept();
    // How many languages are kept, en_US included.
    static qsizetype count();

    // Whether descriptions in language are kept; en_US always is, and so
    // is a description that names no language (it counts as en_US).
    static bool isKept(QStringView language);
};

} // namespace Tamarin
