#pragma once

#include <QString>

namespace Tamarin {
class Platform;
}

// Turns --version and --config into a platform and configuration, by the
// rules of the editor's platform page: versions older than 5.0.0 only run the
// "roro" configuration, which is then also the default.
class PlatformChoice final
{
public:
    // False with a message for the user when the texts name no valid choice.
    static bool parse(const QString &versions, const QString &config, Tamarin::Platform &platform,
                      QString &chosenConfig, QString &error);
};
