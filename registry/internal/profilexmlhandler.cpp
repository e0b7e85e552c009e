/*
 * Reads a profile document on top of DefaultXmlHandler, intercepting three things: File/Directory
 * elements become MFile objects handed to the registry's file list, Target values collect a
 * platform and configuration that are applied when ProfileSettings closes, and node elements
 * additionally carry a favorite flag and stored parameter values. State moves between
 * startElement, characters/textSink and endElement through m_file and m_property; while m_file is
 * set, elements go to the file instead of the base handler.
 */
#include "profilexmlhandler.h"

#include "error.h"
#include "mfile.h"
#include "nodedir.h"
#include "nodefactory.h"
#include "nodekey.h"
#include "registry.h"
#include "xmlattributes.h"


namespace Tamarin {

namespace {

// The configuration used for any Config value other than "roro" and when Config is absent.
const QString standardConfig = QStringLiteral("standard");

// A node's favorite flag changes only when the attribute is present; any value other than exactly
// "true" clears it.
void applyFavorite(Node *node, const XmlAttributes &attributes)
{
    const QByteArrayView favorite = attributes.value(XmlAttributes::Favorite);
    if (node && !favorite.isNull())
        node->setFavorite(favorite == QByteArrayView("true"));
}

} // namespace

// m_config starts as "standard", so a profile with no Config element reads as standard.
ProfileXmlHandler::ProfileXmlHandler(Registry *registry, bool keepPlatform)
    : DefaultXmlHandler(registry), m_keepPlatform(keepPlatform), m_config(standardConfig)
{
}

ProfileXmlHandler::~ProfileXmlHandler() = default;

void ProfileXmlHandler::startElement(const QString &qName, const XmlAttributes &attributes)
{
    if (qName == QLatin1String("ProfileFiles"))
        return;
    if (qName == QLatin1String("File") || qName == QLatin1String("Directory")) {
        m_file = std::make_unique<MFile>();
        m_file->setType(qName == QLatin1String("File") ? MFile::File : MFile::Directory);
        m_file->setPath(QString::fromUtf8(attributes.value(XmlAttributes::Name)));
        return;
    }
    // While a file is open each child element is taken as the name of a property of that file and
    // is never passed to the base handler.
    if (m_file) {
        m_property = qName;
        return;
    }
    DefaultXmlHandler::startElement(qName, attributes);
}

void ProfileXmlHandler::endElement(const QString &qName)
{
    if (qName == QLatin1String("ProfileFiles"))
        return;
    if (qName == QLatin1String("File") || qName == QLatin1String("Directory")) {
        // The registry's file list takes ownership; release() also clears m_file, so later
        // elements reach the base handler again.
        if (m_file)
            m_registry->files()->addFile(m_file.release());
        return;
    }
    if (m_file) {
        m_property = QString();
        return;
    }
    // The platform is selected once ProfileSettings closes, after Target has been read and before
    // ProfileRegistry's nodes, so those settings land on the selected platform; with
    // m_keepPlatform it is left untouched.
    if (qName == QLatin1String("ProfileSettings") && !m_keepPlatform)
        selectPlatform();
    DefaultXmlHandler::endElement(qName);
}

void ProfileXmlHandler::characters(const QString &text)
{
    if (m_file) {
        // Path is skipped because the file's path comes from its name attribute.
        if (!m_property.isEmpty() && m_property != QLatin1String("Path"))
            m_file->setProperty(m_property, text.trimmed());
        return;
    }
    const QString &element = innermostElement();
    if (element == QLatin1String("Hardware")) {
        // Hardware and Version each replace only their own half of m_platform, so either order of
        // the two elements gives the same platform.
        m_platform = Platform(m_platform.versions(), Platform(QString(), text.trimmed()).hardware());
    } else if (element == QLatin1String("Version")) {
        m_platform = Platform(Platform(text.trimmed(), QString()).versions(), m_platform.hardware());
    } else if (element == QLatin1String("Config")) {
        // Only the two configurations the defaults know are taken; reading
        // every profile as "standard" would turn a "roro" profile into a
        // "standard" one on its next save.
        const QString config = text.trimmed();
        // Example: "roro" is kept as it is; "standard", "" or any other value becomes "standard".
        m_config = config == QLatin1String("roro") ? config : standardConfig;
    } else {
        DefaultXmlHandler::characters(text);
    }
}

bool ProfileXmlHandler::wantsText() const
{
    // This must agree with characters(): text is asked for exactly where characters() would use
    // it.
    if (m_file)
        return !m_property.isEmpty() && m_property != QLatin1String("Path");
    const QString &element = innermostElement();
    return element == QLatin1String("Hardware") || element == QLatin1String("Version")
        || element == QLatin1String("Config") || DefaultXmlHandler::wantsText();
}

XmlTextSink *ProfileXmlHandler::textSink()
{
    if (!m_file)
        return DefaultXmlHandler::textSink();
    // Only Content is decoded through the Base64 sink; other file properties get no sink and
    // arrive through characters().
    if (m_property != QLatin1String("Content"))
        return nullptr;
    m_content.start(m_file.get());
    return &m_content;
}

void ProfileXmlHandler::selectPlatform()
{
    Platform platform = m_platform;
    // Traced: versions 0 with hardware 0x1 becomes Platform(0x1), with hardware 0x20 becomes
    // Platform(0x2); other hardware with versions 0 is kept as read.
    if (platform.versions() == 0) {
        if (platform.hardware() == 0x1)
            platform = Platform(0x1);
        else if (platform.hardware() == 0x20)
            platform = Platform(0x2);
    }
    // A platform whose hardware is still 0 is rebuilt from its versions alone.
    if (platform.hardware() == 0)
        platform = Platform(platform.versions());
    m_registry->setPlatform(platform, m_config);
    configurationChanged();
    // Node elements that follow start again from the registry's top, since setting the platform
    // gives a new configuration.
    m_current = m_registry->top();
}

void ProfileXmlHandler::startNodeDir(const XmlAttributes &attributes)
{
    NodeDir *dir = directory(requiredName(attributes, "in NodeDir %1, NodeDir without name!"));
    applyFavorite(dir, attributes);
    enter(dir);
}

void ProfileXmlHandler::startNodeKey(const XmlAttributes &attributes)
{
    NodeKey *found = key(requiredName(attributes, "in NodeDir %1, NodeKey without name!"));
    applyFavorite(found, attributes);
    enter(found);
}

void ProfileXmlHandler::startNodeParam(const XmlAttributes &attributes)
{
    DefaultXmlHandler::startNodeParam(attributes);
    // A parameter element without text leaves the empty text, when the key's
    // checks accept it.
    if (auto *current = dynamic_cast<NodeKey *>(m_current))
        current->setParam(m_param, QString(QLatin1String("")), ModeStored);
}

void ProfileXmlHandler::paramText(const QString &text)
{
    const int param = m_param;
    // An unrecognised parameter name is only reported once text arrives; the Error ends the read,
    // and everything applied before stays applied.
    if (param < 0)
        throw Error(QStringLiteral("unknown NodeParam name: %1").arg(m_paramName));
    if (auto *current = dynamic_cast<NodeKey *>(m_current))
        current->setParam(param, text.trimmed(), ModeStored);
}

} // namespace Tamarin
