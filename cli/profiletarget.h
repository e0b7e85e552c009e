#pragma once

#include <QString>

class QJsonObject;

namespace Tamarin {
class Registry;
}

// The platform and configuration a profile is meant for.
struct ProfileTarget
{
    static ProfileTarget of(const Tamarin::Registry &registry);

    QString text() const; // "4.4.0 (standard) on v820/v810"
    QJsonObject toJson() const;
    bool operator==(const ProfileTarget &other) const = default;

    QString versions;
    QString hardware;
    QString config;
};
