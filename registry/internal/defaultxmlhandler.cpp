#include "defaultxmlhandler.h"

#include "error.h"
#include "logging.h"
#include "nodedir.h"
#include "nodefactory.h"
#include "nodekey.h"
#include "registry.h"
#include "xmlattributes.h"

#include <QCoreApplication>

namespace Tamarin {

namespace {

const QString nodeDirElement = QStringLiteral("NodeDir");
const QString nodeKeyElement = QStringLiteral("NodeKey");
const QString nodeParamElement = QStringLiteral("NodeParam");
const QString nodeDescriptionElement = QStringLiteral("NodeDescription");

// Descriptions are always chosen for this configuration and language.
const QString descriptionConfig = QStringLiteral("roro");
const QString descriptionLanguage = QStringLiteral("en_US");

// Whether a candidate description replaces the present one; rows and columns
// are: neither, language only, configuration only, both.
bool replacesDescription(const NodeValue &present, const NodeValue &candidate)
{
    static constexpr bool take[4][4] = {
        {true, true, true, true},
        {false, true, true, true},
        {false, false, true, true},
        {true, false, false, false},
    };
    const auto kind = [](const NodeValue &value) {
        return (value.lang().isEmpty() ? 0 : 1) + (value.config().isEmpty() ? 0 : 2);
    };
    return take[kind(present)][kind(candidate)];
}

// The few languages and configurations files name, shared instead of
// allocated for every element that names one.
QString sharedText(QStringView text)
{
    static const QString known[] = {descriptionLanguage, descriptionConfig, QStringLiteral("standard"),
                                    QStringLiteral("fr_FR"), QStringLiteral("de_DE")};
    if (text.isEmpty())
        return QString();
    for (const QString &candidate : known) {
        if (candidate == text)
            return candidate;
    }
    return text.toString();
}

} // namespace

DefaultXmlHandler::DefaultXmlHandler(Registry *registry) : m_registry(registry), m_current(registry->top()) {}

bool DefaultXmlHandler::applies() const
{
    if (m_elements.isEmpty())
        return true;
    const qsizetype at = m_elements.top().configuredAt;
    return at < 0 || m_elements.at(at).config == m_registry->config();
}

const QString &DefaultXmlHandler::innermostElement() const
{
    static const QString none;
    return m_elements.isEmpty() ? none : m_elements.top().name;
}

QString DefaultXmlHandler::requiredName(const XmlAttributes &attributes, const char *message) const
{
    if (!attributes.hasAttribute(QLatin1String("name")))
        throw Error(QString::fromLatin1(message).arg(m_current->path()));
    return attributes.value(QLatin1String("name")).toString();
}

void DefaultXmlHandler::startElement(const QString &qName, const XmlAttributes &attributes)
{
    if (skipping()) {
        ++m_skippedDepth;
        return;
    }
    Element element{qName, sharedText(attributes.value(QLatin1String("lang"))),
                    sharedText(attributes.value(QLatin1String("config")))};
    if (element.language.isEmpty())
        element.language = descriptionLanguage;
    element.configuredAt = !element.config.isEmpty() ? m_elements.size()
        : m_elements.isEmpty()                       ? -1
                                                     : m_elements.top().configuredAt;
    m_elements.push(std::move(element));
    if (!applies())
        return;
    if (qName == nodeDirElement)
        startNodeDir(attributes);
    else if (qName == nodeKeyElement)
        startNodeKey(attributes);
    else if (qName == nodeParamElement)
        startNodeParam(attributes);
    else if (qName == nodeDescriptionElement)
        startNodeDescription(attributes);
}

void DefaultXmlHandler::endElement(const QString &qName)
{
    if (skipping()) {
        if (--m_skippedDepth > 0)
            return;
    } else if (applies()) {
        if (qName == nodeDirElement || qName == nodeKeyElement)
            leave();
        else if (qName == nodeParamElement)
            m_paramName = QString();
    }
    if (!m_elements.isEmpty())
        m_elements.pop();
}

void DefaultXmlHandler::characters(const QString &text)
{
    if (skipping() || !applies())
        return;
    const QString &element = innermostElement();
    if (element == nodeParamElement)
        paramText(text);
    else if (element == nodeDescriptionElement)
        descriptionText(text);
}

bool DefaultXmlHandler::wantsText() const
{
    if (skipping() || !applies())
        return false;
    const QString &element = innermostElement();
    if (element == nodeParamElement)
        return true;
    // Descriptions in other languages and configurations are never taken.
    if (element == nodeDescriptionElement) {
        const Element &description = m_elements.top();
        return (description.config.isEmpty() || description.config == descriptionConfig)
            && (description.language.isEmpty() || description.language == descriptionLanguage);
    }
    return false;
}

void DefaultXmlHandler::enter(Node *node)
{
    if (node)
        m_current = node;
    else
        m_skippedDepth = 1;
}

void DefaultXmlHandler::leave()
{
    if (Node *parent = m_current->parentDir())
        m_current = parent;
}

void DefaultXmlHandler::startNodeDir(const XmlAttributes &attributes)
{
    const QString name = requiredName(attributes, "in NodeDir %1, NodeDir without name!");
    NodeDir *dir = NodeFactory::instance()->createDir(name, m_current);
    if (dir) {
        dir->setFromDefaults(true);
        if (attributes.hasAttribute(QLatin1String("favorite")))
            dir->setFavorite(attributes.value(QLatin1String("favorite")) == QLatin1String("true"));
    }
    enter(dir);
}

void DefaultXmlHandler::startNodeKey(const XmlAttributes &attributes)
{
    const QString name = requiredName(attributes, "in NodeDir %1, NodeKey without name!");
    NodeKey *key = NodeFactory::instance()->createKey(name, m_current);
    if (key) {
        if (attributes.hasAttribute(QLatin1String("favorite")))
            key->setFavorite(attributes.value(QLatin1String("favorite")) == QLatin1String("true"));
        // Every declared key has a default, and a key declared again starts
        // from an empty one before its parameters are read.
        key->setDefaultValue(QLatin1String(""));
    }
    enter(key);
}

void DefaultXmlHandler::startNodeParam(const XmlAttributes &attributes)
{
    m_paramName = requiredName(attributes, "in NodeKey %1, NodeParam without name!");
}

void DefaultXmlHandler::startNodeDescription(const XmlAttributes &) {}

void DefaultXmlHandler::paramText(const QString &text)
{
    if (Vocabulary::keyParamIndex(m_paramName) < 0) {
        qCWarning(lcDefaults) << "unknown NodeParam name:" << m_paramName << "for value:" << text;
        return;
    }
    auto *key = dynamic_cast<NodeKey *>(m_current);
    if (!key)
        return;
    // In a defaults file a value is the key's default.
    const int param = m_paramName == QLatin1String("value") ? ParamDefault : Vocabulary::keyParamIndex(m_paramName);
    key->setParam(param, text.trimmed(), ModeStored);
}

void DefaultXmlHandler::descriptionText(const QString &text)
{
    const NodeValue candidate(text.trimmed(), m_elements.top().config, m_elements.top().language);
    if (!candidate.config().isEmpty() && candidate.config() != descriptionConfig)
        return;
    if (!candidate.lang().isEmpty() && candidate.lang() != descriptionLanguage)
        return;
    if (replacesDescription(m_current->description(), candidate))
        m_current->setDescription(candidate);
}

} // namespace Tamarin
