/*
 * Reads a kit's defaults through the ordinary defaults handler while also taking the "Hardware"
 * and "Version" texts into the kit's own platform, and registers the kit when its "Defaults"
 * element closes.
 */
#include "clientkitdefaultxmlhandler.h"

#include "registry.h"

namespace Tamarin {

ClientKitDefaultXmlHandler::ClientKitDefaultXmlHandler(const QString &kitName, Registry *registry,
                                                       const Platform &platform)
    : DefaultXmlHandler(registry), m_kitName(kitName), m_platform(platform)
{
}

void ClientKitDefaultXmlHandler::endElement(const QString &qName)
{
    // Registered before the base handler pops the element, whether or not the element applied.
    if (qName == QLatin1String("Defaults"))
        m_registry->addClientKit(m_kitName);
    DefaultXmlHandler::endElement(qName);
}

void ClientKitDefaultXmlHandler::characters(const QString &text)
{
    const QString &element = innermostElement();
    // Each text is parsed by a Platform with only that half filled and joined to the half already
    // held, so "Version" after "Hardware" keeps both.
    if (element == QLatin1String("Hardware"))
        m_kitPlatform = Platform(m_kitPlatform.versions(), Platform(QString(), text.trimmed()).hardware());
    else if (element == QLatin1String("Version"))
        m_kitPlatform = Platform(Platform(text.trimmed(), QString()).versions(), m_kitPlatform.hardware());
    DefaultXmlHandler::characters(text);
}

bool ClientKitDefaultXmlHandler::wantsText() const
{
    const QString &element = innermostElement();
    return element == QLatin1String("Hardware") || element == QLatin1String("Version")
        || DefaultXmlHandler::wantsText();
}

} // namespace Tamarin
