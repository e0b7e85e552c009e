#include "xmlreader.h"

#include "error.h"
#include "xmlattributes.h"
#include "xmlhandler.h"
#include "xmlnames.h"
#include "xmltextsink.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QList>
#include <QVarLengthArray>
#include <QIODevice>

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <cstring>
#include <deque>
#include <exception>
#include <optional>

namespace Tamarin {

void XmlHandler::fatalError(qint64 line, qint64 column, const QString &message)
{
    throw Error::malformed(line, column, message);
}

namespace {

QByteArrayView bytes(const xmlChar *text)
{
    return text ? QByteArrayView(reinterpret_cast<const char *>(text)) : QByteArrayView();
}

// libxml2's message for the few errors people meet most, in the words the
// editor has always used; any other keeps libxml2's own.
QString reasonOf(const xmlError &error)
{
    const QString detail = error.str1 ? QString::fromUtf8(reinterpret_cast<const char *>(error.str1)) : QString();
    switch (error.code) {
    case XML_ERR_TAG_NAME_MISMATCH:
        return QCoreApplication::translate("Tamarin::XmlReader", "Opening and ending tag mismatch.");
    case XML_ERR_DOCUMENT_END:
        return QCoreApplication::translate("Tamarin::XmlReader", "Extra content at end of document.");
    case XML_ERR_DOCUMENT_EMPTY:
        // Also libxml2's code for text before any tag.
        if (QByteArrayView(error.message ? error.message : "").startsWith("Start tag expected"))
            return QCoreApplication::translate("Tamarin::XmlReader", "Start tag expected.");
        return QCoreApplication::translate("Tamarin::XmlReader", "Premature end of document.");
    case XML_ERR_TAG_NOT_FINISHED:
        return QCoreApplication::translate("Tamarin::XmlReader", "Premature end of document.");
    case XML_ERR_UNDECLARED_ENTITY:
        return QCoreApplication::translate("Tamarin::XmlReader", "Entity '%1' not declared.").arg(detail);
    case XML_ERR_ATTRIBUTE_REDEFINED:
        return QCoreApplication::translate("Tamarin::XmlReader", "Attribute '%1' redefined.").arg(detail);
    case XML_ERR_INVALID_ENCODING:
        return QCoreApplication::translate("Tamarin::XmlReader", "Encountered incorrectly encoded content.");
    case XML_ERR_INVALID_CHAR:
        return QCoreApplication::translate("Tamarin::XmlReader", "Invalid XML character.");
    case XML_ERR_INVALID_HEX_CHARREF:
    case XML_ERR_INVALID_DEC_CHARREF:
    case XML_ERR_INVALID_CHARREF:
        return QCoreApplication::translate("Tamarin::XmlReader", "Invalid character reference.");
    case XML_NS_ERR_UNDEFINED_NAMESPACE:
        return QCoreApplication::translate("Tamarin::XmlReader", "Namespace prefix '%1' not declared").arg(detail);
    default:
        break;
    }
    QString message = QString::fromUtf8(error.message).trimmed();
    if (!message.isEmpty() && !message.endsWith(QLatin1Char('.')))
        message += QLatin1Char('.');
    return message;
}

// One read: libxml2 calls the static members, which pass the events on. A
// handler's Error cannot travel through libxml2's frames: it is kept, the
// events that follow are dropped, the input ends early, and the Error is
// thrown once libxml2 has returned.
class SaxRead final
{
public:
    SaxRead(XmlHandler &handler, QIODevice *device) : m_handler(handler), m_device(device) {}
    ~SaxRead()
    {
        if (m_entities)
            xmlFreeDoc(m_entities);
    }
    SaxRead(const SaxRead &) = delete;
    SaxRead &operator=(const SaxRead &) = delete;

    void run()
    {
        xmlSAXHandler sax = callbacks();
        m_context = xmlCreateIOParserCtxt(&sax, this, &SaxRead::onRead, &SaxRead::onClose, this,
                                          XML_CHAR_ENCODING_NONE);
        if (!m_context)
            throw Error(QStringLiteral("out of memory"));
        // Entities the document declares are expanded (the handler sees
        // their text); external ones never become known, so nothing outside
        // the document is read. No network, no DTD loading. Names, values
        // and texts may be as large as memory allows, as in any editor
        // (libxml2 stops at 10 MB otherwise); entity expansion has a bound
        // of its own below.
        xmlCtxtUseOptions(m_context, XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_HUGE);
        xmlParseDocument(m_context);
        xmlFreeParserCtxt(m_context);
        m_context = nullptr;
        if (m_thrown)
            std::rethrow_exception(m_thrown);
        if (m_error)
            throw *m_error;
    }

private:
    static xmlSAXHandler callbacks()
    {
        xmlSAXHandler sax;
        std::memset(&sax, 0, sizeof sax);
        sax.initialized = XML_SAX2_MAGIC;
        sax.startElementNs = &SaxRead::onStart;
        sax.endElementNs = &SaxRead::onEnd;
        sax.characters = &SaxRead::onText;
        sax.ignorableWhitespace = &SaxRead::onText;
        sax.cdataBlock = &SaxRead::onText;
        sax.getEntity = &SaxRead::onGetEntity;
        sax.entityDecl = &SaxRead::onEntityDecl;
        sax.serror = &SaxRead::onError;
        return sax;
    }

    static SaxRead &self(void *user) { return *static_cast<SaxRead *>(user); }

    static void onStart(void *user, const xmlChar *localName, const xmlChar *prefix, const xmlChar *, int, const xmlChar **,
                        int attributeCount, int, const xmlChar **attributes)
    {
        SaxRead &read = self(user);
        read.guarded([&] {
            read.flushText();
            const qint64 line = read.line();
            const qint64 column = read.startTagEndColumn();
            if (++read.m_depth > XmlReader::maxDepth) {
                read.m_handler.fatalError(line, column,
                                          QCoreApplication::translate("Tamarin::XmlReader",
                                                                      "Elements nested deeper than %1 levels.")
                                              .arg(XmlReader::maxDepth));
                return;
            }
            read.m_attributes.clear();
            if (!read.m_prefixedNames.isEmpty())
                read.m_prefixedNames.clear();
            // Five pointers each: local name, prefix, URI, value, value end.
            for (int i = 0; i < attributeCount; ++i) {
                const xmlChar *const *attribute = attributes + 5 * i;
                const QByteArrayView value(attribute[3], attribute[4] - attribute[3]);
                if (attribute[1]) {
                    read.m_prefixedNames.append(bytes(attribute[1]).toByteArray().append(':').append(bytes(attribute[0])));
                    read.m_attributes.append(read.m_prefixedNames.last(), value);
                } else {
                    read.m_attributes.append(bytes(attribute[0]), value);
                }
            }
            read.m_handler.startElement(read.name(prefix, localName), read.m_attributes);
        }, [&] { return std::pair{read.line(), read.startTagEndColumn()}; });
    }

    static void onEnd(void *user, const xmlChar *localName, const xmlChar *prefix, const xmlChar *)
    {
        SaxRead &read = self(user);
        read.guarded([&] {
            read.flushText();
            --read.m_depth;
            read.m_handler.endElement(read.name(prefix, localName));
        }, [&] { return std::pair{read.line(), read.column()}; });
    }

    static void onText(void *user, const xmlChar *text, int length)
    {
        SaxRead &read = self(user);
        if (length <= 0)
            return;
        read.guarded([&] {
            const QByteArrayView piece(text, length);
            if (read.m_run == Run::None) {
                if ((read.m_sink = read.m_handler.textSink()))
                    read.m_run = Run::Sink;
                else
                    read.m_run = read.m_handler.wantsText() ? Run::Whole : Run::Dropped;
            }
            if (read.m_run == Run::Whole)
                read.m_text.append(piece.data(), piece.size());
            else if (read.m_run == Run::Sink)
                read.m_sink->append(piece);
        }, [&] { return std::pair{read.line(), read.column()}; });
    }

    // Every reference counts the text it brings in: a few entities that
    // refer to each other ten times over would expand into gigabytes.
    static xmlEntityPtr onGetEntity(void *user, const xmlChar *name)
    {
        SaxRead &read = self(user);
        if (!read.m_entities || read.failed())
            return nullptr;
        xmlEntityPtr entity = xmlGetDocEntity(read.m_entities, name);
        if (entity && (read.m_expanded += entity->length + 1) > maxExpansion) {
            read.guarded([&] {
                read.m_handler.fatalError(read.line(), read.column(),
                                          QCoreApplication::translate("Tamarin::XmlReader",
                                                                      "Entities expand to more than %1 characters.")
                                              .arg(maxExpansion));
            }, [&] { return std::pair{read.line(), read.column()}; });
            return nullptr;
        }
        return entity;
    }

    // General entities only: an internal one keeps its text, an external one
    // is known but empty. Parameter entities stay unknown.
    static void onEntityDecl(void *user, const xmlChar *name, int type, const xmlChar *, const xmlChar *,
                             xmlChar *content)
    {
        SaxRead &read = self(user);
        if (type != XML_INTERNAL_GENERAL_ENTITY && type != XML_EXTERNAL_GENERAL_PARSED_ENTITY
            && type != XML_EXTERNAL_GENERAL_UNPARSED_ENTITY)
            return;
        if (!read.m_entities) {
            read.m_entities = xmlNewDoc(BAD_CAST "1.0");
            xmlCreateIntSubset(read.m_entities, BAD_CAST "entities", nullptr, nullptr);
        }
        // The first declaration of a name is the one that counts.
        if (xmlGetDocEntity(read.m_entities, name))
            return;
        const xmlChar *text = type == XML_INTERNAL_GENERAL_ENTITY && content ? content : BAD_CAST "";
        xmlAddDocEntity(read.m_entities, name, XML_INTERNAL_GENERAL_ENTITY, nullptr, nullptr, text);
    }

    static void onError(void *user, xmlErrorPtr error)
    {
        SaxRead &read = self(user);
        if (!error || error->level < XML_ERR_ERROR || read.failed())
            return;
        try {
            // libxml2 counts columns from 1 and reports the place after what
            // it refused; people are shown columns counted from 0.
            read.m_handler.fatalError(error->line, qMax(0, error->int2 - 1), reasonOf(*error));
        } catch (const Error &thrown) {
            read.m_error = thrown;
        } catch (...) {
            read.m_thrown = std::current_exception();
        }
    }

    // Runs a step of the handler; an Error it throws learns the place.
    template<typename Step, typename Place>
    void guarded(Step &&step, Place &&place)
    {
        if (failed())
            return;
        try {
            step();
        } catch (Error &error) {
            if (!error.hasPosition()) {
                const auto [line, column] = place();
                error.setPosition(line, column);
            }
            m_error = error;
        } catch (...) {
            m_thrown = std::current_exception();
        }
    }

    bool failed() const { return m_error || m_thrown; }

    // After a failure the document ends for libxml2: it stops soon after,
    // wherever it was. (Stopping it from inside a callback could leave it
    // reading a buffer it has freed.)
    static int onRead(void *user, char *buffer, int size)
    {
        SaxRead &read = self(user);
        return read.failed() ? 0 : int(read.m_device->read(buffer, size));
    }

    static int onClose(void *) { return 0; }

    void flushText()
    {
        const Run run = std::exchange(m_run, Run::None);
        if (run == Run::Whole) {
            const QString text = QString::fromUtf8(m_text);
            m_text.resize(0);
            m_handler.characters(text);
        } else if (run == Run::Sink) {
            std::exchange(m_sink, nullptr)->finish();
        }
    }

    const QString &name(const xmlChar *prefix, const xmlChar *localName)
    {
        // libxml2 keeps one copy of every name in its dictionary: the
        // pointers name them within a read, and a document has few names.
        Name *&slot = m_recent[(quintptr(localName) >> 3) % std::size(m_recent)];
        if (slot && slot->localName == localName && slot->prefix == prefix)
            return slot->name;
        for (Name &known : m_names) {
            if (known.localName == localName && known.prefix == prefix) {
                slot = &known;
                return known.name;
            }
        }
        QByteArray qualified = prefix ? bytes(prefix).toByteArray() + ':' : QByteArray();
        qualified.append(bytes(localName));
        m_names.push_back({prefix, localName, XmlNames::elementName(qualified)});
        slot = &m_names.back();
        return slot->name;
    }

    qint64 line() const { return m_context && m_context->input ? m_context->input->line : 0; }
    qint64 column() const { return m_context && m_context->input ? qMax(0, m_context->input->col - 1) : 0; }
    // libxml2 announces a start tag before it reads its closing "/>" or ">".
    qint64 startTagEndColumn() const
    {
        if (!m_context || !m_context->input || !m_context->input->cur)
            return column();
        const xmlChar *cur = m_context->input->cur;
        return column() + (cur[0] == '/' && cur[1] == '>' ? 2 : cur[0] == '>' ? 1 : 0);
    }

    enum class Run { None, Whole, Sink, Dropped };
    static constexpr qint64 maxExpansion = 1024 * 1024;

    XmlHandler &m_handler;
    QIODevice *m_device = nullptr; // not owned
    xmlParserCtxtPtr m_context = nullptr; // owned during run()
    xmlDocPtr m_entities = nullptr; // owned: holds the entities the document declared
    XmlAttributes m_attributes;
    QList<QByteArray> m_prefixedNames; // the qualified names of prefixed attributes
    // A name's string for its pointers in libxml2's dictionary of names.
    struct Name
    {
        const xmlChar *prefix;
        const xmlChar *localName;
        QString name;
    };
    std::deque<Name> m_names; // never moves what it holds
    Name *m_recent[64] = {}; // a few of m_names, by their local name's address
    Run m_run = Run::None;
    QByteArray m_text; // the current text, when it is wanted whole
    XmlTextSink *m_sink = nullptr; // not owned: the handler's
    int m_depth = 0;
    qint64 m_expanded = 0; // entity text brought in so far
    std::optional<Error> m_error;
    std::exception_ptr m_thrown;
};

} // namespace

void XmlReader::read(QIODevice *device, XmlHandler &handler)
{
    SaxRead(handler, device).run();
}

void XmlReader::read(const QByteArray &document, XmlHandler &handler)
{
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    read(&buffer, handler);
}

} // namespace Tamarin
