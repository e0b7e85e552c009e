#pragma once

#include <QString>

class QJsonObject;

namespace Tamarin {

class Registry;

// The platform and configuration a profile is meant for, in words.
struct ProfileTarget
{
    static ProfileTarget of(const Registry &registry);

    QString text() const; // "4.4.0 (standard) on v820/v810"
    QJsonObject toJson() const;
    bool operator==(const ProfileTarget &other) const = default;

    QString versions;
    QString hardware;
    QString config;
};

} // namespace Tamarin
