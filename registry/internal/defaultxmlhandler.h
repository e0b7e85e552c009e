#pragma once

#include "xmlhandler.h"
#include "xmltextsink.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace Tamarin {

class Node;
class NodeDir;
class NodeKey;
class Registry;

// Merges one defaults file into a registry: directories and keys met again
// are reused, parameters given again overwrite, and elements whose "config"
// names another configuration are skipped with everything inside them.
class DefaultXmlHandler : public XmlHandler
{
public:
    explicit DefaultXmlHandler(Registry *registry);

    void startElement(const QString &qName, const XmlAttributes &attributes) override;
    void endElement(const QString &qName) override;
    void characters(const QString &text) override;
    bool wantsText() const override;
    // The text of a description in a kept language.
    XmlTextSink *textSink() override;

    virtual void startNodeDir(const XmlAttributes &attributes);
    virtual void startNodeKey(const XmlAttributes &attributes);
    virtual void startNodeParam(const XmlAttributes &attributes);
    virtual void startNodeDescription(const XmlAttributes &attributes);
    virtual void paramText(const QString &text);
    virtual void descriptionText(const QString &text);

protected:
    // Whether the innermost element applies to the registry's configuration:
    // the nearest non-empty "config" decides, and none means always.
    bool applies() const { return m_elements.empty() || m_elements.back().applies; }
    const QString &innermostElement() const;
    // The "name" attribute in UTF-8; throws the message (with %1 the current
    // node's path) when the element has none.
    QByteArrayView requiredName(const XmlAttributes &attributes, const char *message) const;
    // The directory or key of that name below the current node, reused when
    // it is there, made by the node factory otherwise; null when the tree
    // cannot take it.
    NodeDir *directory(QByteArrayView name);
    NodeKey *key(QByteArrayView name);
    // Makes node the current node, or skips the element's content when the
    // tree could not take it (a key inside a list of entries, a directory
    // inside a key).
    void enter(Node *node);
    void leave();
    bool skipping() const { return m_skippedDepth > 0; }
    // The registry's configuration changed while reading (a profile selects
    // its platform): the elements that follow are judged by the new one.
    void configurationChanged();

    Registry *m_registry = nullptr; // not owned
    Node *m_current = nullptr; // not owned: a node of the registry's tree
    QString m_paramName;
    int m_param = -1; // m_paramName's index among the key parameters

    enum class Kind : quint8 { Other, NodeDir, NodeKey, NodeParam, NodeDescription };

    // An open element, with what its descriptions are written for. Languages
    // and configurations are indexes into m_texts: a document names few.
    struct Element
    {
        QString name;
        int language = 0; // its own "lang", else the description language
        int config = 0;   // its own "config"; 0 for none
        // The innermost open element with a non-empty "config" (this one or
        // an outer one), -1 for none: applies() looks no further.
        int configuredAt = -1;
        Kind kind = Kind::Other;
        bool applies = true; // to the registry's configuration
    };
    std::vector<Element> m_elements;
    // The texts of "lang" and "config" attributes met so far; 0 is the empty
    // text, 1 the description language.
    const QString &text(int index) const { return m_texts[size_t(index)]; }

private:
    static Kind kindOf(const QString &qName);
    bool judge(const Element &element) const;
    // Whether element is a description this handler keeps: in a kept
    // language, and for no configuration or the one descriptions take.
    bool wantsDescription(const Element &element) const;
    void descriptionRead(const QByteArray &utf8);

    // Takes a description's text in pieces, in UTF-8, as it is read.
    class DescriptionSink final : public XmlTextSink
    {
    public:
        explicit DescriptionSink(DefaultXmlHandler *handler) : m_handler(handler) {}
        void start() { m_text.resize(0); }
        void append(QByteArrayView utf8) override { m_text.append(utf8); }
        void finish() override;

    private:
        DefaultXmlHandler *m_handler; // not owned: the handler owns the sink
        QByteArray m_text; // reused for every description
    };
    int textIndex(QByteArrayView utf8);

    std::vector<QString> m_texts;
    std::vector<QByteArray> m_textBytes; // the same in UTF-8
    std::vector<bool> m_keptLanguage; // whether each, as a "lang", is kept (DescriptionLanguages)
    int m_configIndex = 0; // the registry's configuration among m_texts
    // name decoded into m_name, for looking the node up without a new string
    QStringView decoded(QByteArrayView name);

    QString m_name; // reused for every name looked up
    DescriptionSink m_descriptionSink{this};
    int m_skippedDepth = 0;
};

} // namespace Tamarin
