#pragma once

#include <QCoreApplication>
#include <QIcon>

// How the tree marks what differs from the defaults, beyond its colour: the
// name in bold and a pencil in front of a changed setting. The legend below
// the tree shows the same mark.
class ModifiedMark final
{
    Q_DECLARE_TR_FUNCTIONS(ModifiedMark)

public:
    static QIcon icon();
    static QColor colour() { return QColor(0, 150, 0, 255); }
    static QString legend();
};
