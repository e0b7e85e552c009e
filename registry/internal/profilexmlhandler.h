#pragma once

#include "defaultxmlhandler.h"
#include "platform.h"

#include <memory>

namespace Tamarin {

class MFile;

// Applies a profile to a registry: selects the profile's platform (unless the
// platform is kept), lays its settings over the defaults and takes its files.
class ProfileXmlHandler : public DefaultXmlHandler
{
public:
    ProfileXmlHandler(Registry *registry, bool keepPlatform);
    ~ProfileXmlHandler() override;

    void startElement(const QString &qName, const QXmlStreamAttributes &attributes) override;
    void endElement(const QString &qName) override;
    void characters(const QString &text) override;

    void startNodeDir(const QXmlStreamAttributes &attributes) override;
    void startNodeKey(const QXmlStreamAttributes &attributes) override;
    void startNodeParam(const QXmlStreamAttributes &attributes) override;
    void paramText(const QString &text) override;

private:
    void selectPlatform();

    bool m_keepPlatform = false;
    Platform m_platform;
    QString m_config;
    std::unique_ptr<MFile> m_file; // owned until its element ends
    QString m_property;
};

} // namespace Tamarin
