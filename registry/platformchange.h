#pragma once

#include "platform.h"
#include "retargetreport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>

namespace Tamarin {

class Registry;

// Moves a profile to another platform and configuration, keeping the user's
// work: what the profile carries is written, the new platform's defaults are
// loaded and the profile is read back over them. A value the new platform
// refuses goes back to the new default; a default connection whose type the
// new platform or configuration does not offer is dropped.
//
// The change is previewed first, on a registry of its own: the report tells
// what it does before anything changes, and apply() makes the registry take
// that state over, exactly as reported. A caller such as an undo command
// keeps the object to revert() the change and apply() it again.
class PlatformChange final
{
    // The report's words: in the editor's language, and in English for
    // rirezav-profile, which loads no translation.
    Q_DECLARE_TR_FUNCTIONS(Tamarin::PlatformChange)

public:
    // Previews the change; registry is not touched. registry is not owned and
    // must outlive this object.
    PlatformChange(Registry &registry, const Platform &platform, const QString &config);
    ~PlatformChange();
    PlatformChange(const PlatformChange &) = delete;
    PlatformChange &operator=(const PlatformChange &) = delete;

    const RetargetReport &report() const { return m_report; }
    bool isApplied() const { return m_applied; }

    // The registry takes over the previewed state between one
    // registryAboutToBeReset and one registryReset, and keeps its profile
    // path. The registry must be as it was when previewed (or as revert() left
    // it). Nothing happens when the change is applied already.
    void apply();
    // Puts back what apply() replaced: the former platform and configuration
    // with every setting and file the profile carried, in one reset. The
    // former platform's defaults are loaded again. Nothing happens unless the
    // change is applied.
    void revert();

private:
    void preview();
    void decideConnection();
    RetargetReport::SettingOutcome outcome(const Setting &before, bool refused) const;

    Registry *m_registry = nullptr; // not owned
    Platform m_platform;
    QString m_config;
    RetargetReport m_report;
    // The previewed state until apply() hands it to the registry.
    std::unique_ptr<Registry> m_scratch;
    // What apply() replaces: the profile as the registry held it when
    // previewed, and its platform.
    QByteArray m_formerDocument;
    Platform m_formerPlatform;
    QString m_formerConfig;
    // A default connection the change drops, and why; empty when kept.
    QString m_droppedConnection;
    QString m_dropReason;
    bool m_applied = false;
};

} // namespace Tamarin
