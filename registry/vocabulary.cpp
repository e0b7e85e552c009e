/*
 * Holds the registry's fixed word lists. Each list is built once, on first call, from a
 * comma-separated literal, so a word's position is its enum value. The true and false literal
 * lists pair up by position.
 */
#include "vocabulary.h"

namespace Tamarin {

namespace {
QStringList table(const char *literal)
{
    // A trailing or doubled comma would add an empty word and shift the positions that follow.
    return QString::fromLatin1(literal).split(QLatin1Char(','));
}
} // namespace

const QStringList &Vocabulary::nodeTypes()
{
    static const QStringList names = table("dir,key,value,default");
    return names;
}

const QStringList &Vocabulary::keyParams()
{
    static const QStringList names = table("value,type,regexp,default");
    return names;
}

const QStringList &Vocabulary::valueTypes()
{
    static const QStringList names =
        table("string,rc4,uuid,char,ipv4,ipv6,ipaddr,number,float,date,bool,crypt,error");
    return names;
}

const QStringList &Vocabulary::nodeStates()
{
    static const QStringList names = table("modified,created,deleted,nothing");
    return names;
}

const QStringList &Vocabulary::trueLiterals()
{
    static const QStringList names = table("yes,true,on,1,ok");
    return names;
}

const QStringList &Vocabulary::falseLiterals()
{
    static const QStringList names = table("no,false,off,0,ko");
    return names;
}

int Vocabulary::keyParamIndex(const QString &name)
{
    return keyParams().indexOf(name);
}

int Vocabulary::valueTypeIndex(const QString &name)
{
    return valueTypes().indexOf(name);
}

QString Vocabulary::valueTypeName(int type)
{
    // QList::value gives an empty string for a type outside the list.
    return valueTypes().value(type);
}

bool Vocabulary::isBooleanLiteral(const QString &text)
{
    // Case is ignored only here; the index lookups above are exact.
    return trueLiterals().contains(text, Qt::CaseInsensitive)
        || falseLiterals().contains(text, Qt::CaseInsensitive);
}

} // namespace Tamarin
