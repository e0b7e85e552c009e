#pragma once

#include "shared/profilecommand.h"

#include <memory>

namespace Tamarin {
class PlatformChange;
}

// A change of OS version or configuration, as one step: undone, the former
// platform comes back with every setting and file the profile carried.
class PlatformChangeCommand final : public ProfileCommand
{
public:
    // change is applied already.
    PlatformChangeCommand(ProfileEdits *edits, std::unique_ptr<Tamarin::PlatformChange> change, const QString &text);
    ~PlatformChangeCommand() override;

private:
    void undoChange() override;
    void redoChange() override;

    std::unique_ptr<Tamarin::PlatformChange> m_change;
};
