#pragma once

#include <QCoreApplication>

class QWidget;

namespace Tamarin {
class Registry;
}

// Before a save: tells the user when the default connection's type needs a
// server and none was given. It only informs; the save goes on.
class MissingServerWarning final
{
    Q_DECLARE_TR_FUNCTIONS(MissingServerWarning)

public:
    static void showIfNeeded(Tamarin::Registry *registry, QWidget *parent);
};
