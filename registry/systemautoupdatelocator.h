#pragma once

#include "autoupdatelocator.h"

#include <memory>

namespace Tamarin {

// The auto-update directory as the workstation names it, first match wins:
// the environment variable LUMO_AUTO_UPDATE_PATH (even empty), the setting of
// the same name of "Lumotech"/"AutoUpdate", the process-wide fallback the
// application found, then the client service's install folder if it exists.
class SystemAutoUpdateLocator final : public AutoUpdateLocator
{
public:
    QString autoUpdatePath() const override;

    // The fallback, kept for the whole process until set again.
    static void setFallback(const QString &path);
    // The instance every registry starts with.
    static std::shared_ptr<const AutoUpdateLocator> shared();
};

} // namespace Tamarin
