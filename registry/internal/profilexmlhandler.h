#pragma once

#include "base64contentsink.h"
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

    void startElement(const QString &qName, const XmlAttributes &attributes) override;
    void endElement(const QString &qName) override;
    void characters(const QString &text) override;
    bool wantsText() const override;
    // A file's content is decoded as it is read.
    XmlTextSink *textSink() override;

    void startNodeDir(const XmlAttributes &attributes) override;
    void startNodeKey(const XmlAttributes &attributes) override;
    void startNodeParam(const XmlAttributes &attributes) override;
    void paramText(const QString &text) override;

private:
    void selectPlatform();

    bool m_keepPlatform = false;
    Platform m_platform;
    QString m_config;
    std::unique_ptr<MFile> m_file; // owned until its element ends
    QString m_property;
    Base64ContentSink m_content;
};

} // namespace Tamarin
