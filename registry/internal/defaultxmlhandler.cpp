/*
 * Merges a defaults XML document into the registry tree event by event. startElement pushes an
 * Element for every element outside a refused node and judges it against the registry's
 * configuration. For a directory or key it then finds or makes the node and enters it; endElement
 * leaves it and pops. Parameter text arrives through characters, description text either there or
 * in UTF-8 pieces through DescriptionSink. Attribute texts are interned in m_texts, so languages
 * and configurations compare as integers.
 */
#include "defaultxmlhandler.h"

#include "descriptionlanguages.h"
#include "error.h"
#include "logging.h"
#include "nodedir.h"
#include "nodefactory.h"
#include "nodekey.h"
#include "registry.h"
#include "uuiddefaultsdir.h"
#include "xmlattributes.h"
#include "xmlnames.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <cstring>

namespace Tamarin {

namespace {

// Whether a candidate description replaces the present one of its language
// (empty for none); rows and columns are: neither, language only,
// configuration only, both.
bool replacesDescription(const NodeValue &present, const NodeValue &candidate)
{
    // Rows are the present description's kind, columns the candidate's. Present with a language
    // only (1) and a candidate with both (3) gives take[1][3], true. Present with both and a
    // candidate with a language only gives take[3][1], false. No present description (row 0)
    // always takes the candidate.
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

// A new node of a name its parent does not hold yet, made as the node factory
// makes it: null when the parent refuses it (a list holds no keys).
template<typename NodeType>
NodeType *attached(NodeType *node, NodeDir *parent)
{
    // setParent may refuse the node and leave parent() null; the refused node is deleted and null
    // returned.
    node->setParent(parent);
    if (node->parent())
        return node;
    delete node;
    return nullptr;
}

bool isTrue(QByteArrayView value)
{
    // Only the exact bytes "true" count; "True" or "1" give false.
    return value == QByteArrayView("true");
}

} // namespace

DefaultXmlHandler::DefaultXmlHandler(Registry *registry)
    : m_registry(registry), m_current(registry->top()), m_texts{QString(), XmlNames::defaultLanguage()},
      m_textBytes{QByteArray(), XmlNames::defaultLanguage().toUtf8()}, m_keptLanguage{false, true}
{
    m_elements.reserve(32);
    configurationChanged();
}

int DefaultXmlHandler::textIndex(QByteArrayView utf8)
{
    // Index 0 is held for the empty text, so an absent or empty attribute needs no search.
    if (utf8.isEmpty())
        return 0;
    // A linear search from 1: equal bytes give the same index, so comparing indexes compares
    // texts.
    for (size_t i = 1; i < m_textBytes.size(); ++i) {
        const QByteArray &known = m_textBytes[i];
        if (known.size() == utf8.size() && std::memcmp(known.constData(), utf8.data(), size_t(utf8.size())) == 0)
            return int(i);
    }
    m_texts.push_back(XmlNames::attributeText(utf8));
    m_textBytes.push_back(utf8.toByteArray());
    m_keptLanguage.push_back(DescriptionLanguages::isKept(m_texts.back()));
    return int(m_texts.size() - 1);
}

DefaultXmlHandler::Kind DefaultXmlHandler::kindOf(const QString &qName)
{
    // The length picks which names are compared; any other length is Other with no comparison.
    switch (qName.size()) {
    case 7:
        if (XmlNames::is(qName, XmlNames::nodeDir()))
            return Kind::NodeDir;
        if (XmlNames::is(qName, XmlNames::nodeKey()))
            return Kind::NodeKey;
        break;
    case 9:
        if (XmlNames::is(qName, XmlNames::nodeParam()))
            return Kind::NodeParam;
        break;
    case 15:
        if (XmlNames::is(qName, XmlNames::nodeDescription()))
            return Kind::NodeDescription;
        break;
    default:
        break;
    }
    return Kind::Other;
}

bool DefaultXmlHandler::judge(const Element &element) const
{
    const int at = element.configuredAt;
    // The nearest configured element decides, and its config index must equal the registry's; -1
    // means none is open, so the element applies.
    return at < 0 || m_elements[size_t(at)].config == m_configIndex;
}

void DefaultXmlHandler::configurationChanged()
{
    m_configIndex = textIndex(m_registry->config().toUtf8());
    // Elements already open are judged again under the new configuration.
    for (Element &element : m_elements)
        element.applies = judge(element);
}

const QString &DefaultXmlHandler::innermostElement() const
{
    static const QString none;
    return m_elements.empty() ? none : m_elements.back().name;
}

QByteArrayView DefaultXmlHandler::requiredName(const XmlAttributes &attributes, const char *message) const
{
    // Only a null view throws; a name present but empty is returned.
    const QByteArrayView name = attributes.value(XmlAttributes::Name);
    if (name.isNull())
        throw Error(QString::fromLatin1(message).arg(m_current->path()));
    return name;
}

QStringView DefaultXmlHandler::decoded(QByteArrayView name)
{
    // UTF-16 never takes more units than UTF-8 takes bytes.
    m_name.resize(name.size());
    // ASCII bytes are copied one by one; from the first byte of 0x80 or above, the rest goes
    // through the UTF-8 decoder, written straight after them.
    QChar *out = m_name.data();
    qsizetype ascii = 0;
    while (ascii < name.size() && uchar(name[ascii]) < 0x80) {
        out[ascii] = QLatin1Char(name[ascii]);
        ++ascii;
    }
    if (ascii < name.size()) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        out = decoder.appendToBuffer(out + ascii, name.sliced(ascii));
        // A multi-byte character yields fewer units than bytes, so the string shrinks to what was
        // written. The view stays valid only until the next call reuses m_name.
        m_name.resize(out - m_name.constData());
    }
    return m_name;
}

NodeDir *DefaultXmlHandler::directory(QByteArrayView name)
{
    const QStringView text = decoded(name);
    // A template and a node of the other kind are the factory's to make.
    if (m_current->type() == RegDir && text != UuidDefaultsDir::templateName()) {
        auto *parent = static_cast<NodeDir *>(m_current);
        Node *existing = parent->childNamed(text);
        if (!existing)
            return attached(new NodeDir(text.toString()), parent);
        if (existing->type() == RegDir)
            return static_cast<NodeDir *>(existing);
    }
    // Also reached when the current node isn't a directory; the name is copied because m_name is
    // reused.
    return NodeFactory::instance()->createDir(text.toString(), m_current);
}

NodeKey *DefaultXmlHandler::key(QByteArrayView name)
{
    const QStringView text = decoded(name);
    if (m_current->type() == RegDir) {
        auto *parent = static_cast<NodeDir *>(m_current);
        Node *existing = parent->childNamed(text);
        if (!existing)
            return attached(new NodeKey(text.toString()), parent);
        if (existing->type() == RegKey)
            return static_cast<NodeKey *>(existing);
    }
    return NodeFactory::instance()->createKey(text.toString(), m_current);
}

void DefaultXmlHandler::startElement(const QString &qName, const XmlAttributes &attributes)
{
    // Inside a refused node only depth is counted and nothing is pushed, so endElement pops only
    // when the count is back to zero.
    if (skipping()) {
        ++m_skippedDepth;
        return;
    }
    const int language = textIndex(attributes.value(XmlAttributes::Lang));
    const int config = textIndex(attributes.value(XmlAttributes::Config));
    const int depth = int(m_elements.size());
    // A non-empty config points at this element's own depth; otherwise the parent's pointer is
    // inherited, -1 at the root. With outer config "B", inner config "A" and registry
    // configuration "A", the outer element doesn't apply but the inner one does.
    const int configuredAt = config != 0 ? depth : depth == 0 ? -1 : m_elements.back().configuredAt;
    // No lang means the description language, index 1.
    Element &element = m_elements.emplace_back(Element{qName, language == 0 ? 1 : language, config, configuredAt,
                                                       kindOf(qName), true});
    element.applies = judge(element);
    // A non-applying element stays pushed so that its end pops it, but it enters no node.
    if (!element.applies)
        return;
    switch (element.kind) {
    case Kind::NodeDir:
        startNodeDir(attributes);
        break;
    case Kind::NodeKey:
        startNodeKey(attributes);
        break;
    case Kind::NodeParam:
        startNodeParam(attributes);
        break;
    case Kind::NodeDescription:
        startNodeDescription(attributes);
        break;
    case Kind::Other:
        break;
    }
}

void DefaultXmlHandler::endElement(const QString &)
{
    if (skipping()) {
        // The refused element itself reaches zero here and falls through to be popped; its
        // children were never pushed.
        if (--m_skippedDepth > 0)
            return;
    } else if (applies() && !m_elements.empty()) {
        const Kind kind = m_elements.back().kind;
        if (kind == Kind::NodeDir || kind == Kind::NodeKey) {
            leave();
        } else if (kind == Kind::NodeParam) {
            m_paramName = QString();
            m_param = -1;
        }
    }
    if (!m_elements.empty())
        m_elements.pop_back();
}

void DefaultXmlHandler::characters(const QString &text)
{
    if (skipping() || !applies() || m_elements.empty())
        return;
    const Kind kind = m_elements.back().kind;
    if (kind == Kind::NodeParam)
        paramText(text);
    else if (kind == Kind::NodeDescription)
        descriptionText(text);
}

bool DefaultXmlHandler::wantsText() const
{
    if (skipping() || !applies() || m_elements.empty())
        return false;
    const Element &element = m_elements.back();
    // Parameter text is wanted even for unknown names, so paramText can warn about them.
    if (element.kind == Kind::NodeParam)
        return true;
    // Descriptions in the languages not kept and in other configurations
    // are never taken.
    return wantsDescription(element);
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
    NodeDir *dir = directory(requiredName(attributes, "in NodeDir %1, NodeDir without name!"));
    // A refused directory gets no attributes; enter(nullptr) then skips its content.
    if (dir) {
        dir->setFromDefaults(true);
        if (const QByteArrayView favorite = attributes.value(XmlAttributes::Favorite); !favorite.isNull())
            dir->setFavorite(isTrue(favorite));
    }
    enter(dir);
}

void DefaultXmlHandler::startNodeKey(const XmlAttributes &attributes)
{
    NodeKey *created = key(requiredName(attributes, "in NodeDir %1, NodeKey without name!"));
    if (created) {
        if (const QByteArrayView favorite = attributes.value(XmlAttributes::Favorite); !favorite.isNull())
            created->setFavorite(isTrue(favorite));
        // Every declared key has a default, and a key declared again starts
        // from an empty one before its parameters are read.
        created->setDefaultValue(QLatin1String(""));
    }
    enter(created);
}

void DefaultXmlHandler::startNodeParam(const XmlAttributes &attributes)
{
    static constexpr QByteArrayView params[] = {"value", "type", "regexp", "default"};
    const QByteArrayView name = requiredName(attributes, "in NodeKey %1, NodeParam without name!");
    m_param = -1;
    // A known name sets its index; any other leaves m_param at -1, and the raw name is kept for
    // the warning.
    for (int i = 0; i < int(std::size(params)); ++i) {
        if (params[i] == name)
            m_param = i;
    }
    // The names of the parameters are shared strings.
    m_paramName = m_param >= 0 ? Vocabulary::keyParams().at(m_param) : QString::fromUtf8(name);
}

void DefaultXmlHandler::startNodeDescription(const XmlAttributes &) {}

void DefaultXmlHandler::paramText(const QString &text)
{
    const int index = m_param;
    if (index < 0) {
        qCWarning(lcDefaults) << "unknown NodeParam name:" << m_paramName << "for value:" << text;
        return;
    }
    if (m_current->type() != RegKey)
        return;
    // In a defaults file a value is the key's default.
    static_cast<NodeKey *>(m_current)->setParam(index == ParamValue ? ParamDefault : index, text.trimmed(), ModeStored);
}

bool DefaultXmlHandler::wantsDescription(const Element &element) const
{
    // No config (index 0) or the description configuration, and a language whose kept flag was set
    // when its text was interned.
    return element.kind == Kind::NodeDescription
        && (element.config == 0 || text(element.config) == XmlNames::descriptionConfig())
        && m_keptLanguage[size_t(element.language)];
}

XmlTextSink *DefaultXmlHandler::textSink()
{
    // A description comes as UTF-8, in which the node keeps it.
    if (skipping() || !applies() || m_elements.empty() || !wantsDescription(m_elements.back()))
        return nullptr;
    // The buffer is cleared for each description; the reader appends pieces and then calls finish.
    m_descriptionSink.start();
    return &m_descriptionSink;
}

void DefaultXmlHandler::DescriptionSink::finish()
{
    // A copy no larger than the text: the buffer is read into again.
    const QByteArrayView text = QByteArrayView(m_text).trimmed();
    m_handler->descriptionRead(QByteArray(text.data(), text.size()));
}

void DefaultXmlHandler::descriptionText(const QString &text)
{
    // The text path for descriptions, with the same filter as the sink.
    if (wantsDescription(m_elements.back()))
        descriptionRead(text.trimmed().toUtf8());
}

void DefaultXmlHandler::descriptionRead(const QByteArray &utf8)
{
    const Element &element = m_elements.back();
    const QString &config = text(element.config);
    const QString &language = text(element.language);
    // Only whether it is there and written for a configuration counts.
    const NodeValue present = m_current->descriptionIn(language);
    // Only the element's config and language go into the candidate; the text is set only when the
    // table says so.
    if (replacesDescription(present, NodeValue(QString(), config, language)))
        m_current->setDescription(utf8, config, language);
}

} // namespace Tamarin
