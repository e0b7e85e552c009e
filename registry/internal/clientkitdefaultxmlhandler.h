#pragma once

#include "defaultxmlhandler.h"
#include "platform.h"

namespace Tamarin {

// Reads the defaults a client kit carries: as the defaults handler, and it
// records the kit as loaded once its "Defaults" element ends.
class ClientKitDefaultXmlHandler : public DefaultXmlHandler
{
public:
    ClientKitDefaultXmlHandler(const QString &kitName, Registry *registry, const Platform &platform);

    void endElement(const QString &qName) override;
    void characters(const QString &text) override;
    bool wantsText() const override;

    // The platform the kit names for itself in "Hardware" and "Version".
    Platform kitPlatform() const { return m_kitPlatform; }

private:
    QString m_kitName;
    Platform m_platform; // the platform being loaded
    Platform m_kitPlatform;
};

} // namespace Tamarin
