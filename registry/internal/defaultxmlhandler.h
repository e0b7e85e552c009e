#pragma once

#include "xmlhandler.h"

#include <QStack>
#include <QString>

namespace Tamarin {

class Node;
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

    virtual void startNodeDir(const XmlAttributes &attributes);
    virtual void startNodeKey(const XmlAttributes &attributes);
    virtual void startNodeParam(const XmlAttributes &attributes);
    virtual void startNodeDescription(const XmlAttributes &attributes);
    virtual void paramText(const QString &text);
    virtual void descriptionText(const QString &text);

protected:
    // Whether the innermost element applies to the registry's configuration:
    // the nearest non-empty "config" decides, and none means always.
    bool applies() const;
    const QString &innermostElement() const;
    QString requiredName(const XmlAttributes &attributes, const char *message) const;
    // Makes node the current node, or skips the element's content when the
    // tree could not take it (a key inside a list of entries, a directory
    // inside a key).
    void enter(Node *node);
    void leave();
    bool skipping() const { return m_skippedDepth > 0; }

    Registry *m_registry = nullptr; // not owned
    Node *m_current = nullptr; // not owned: a node of the registry's tree
    QString m_paramName;

    // An open element, with what its descriptions are written for.
    struct Element
    {
        QString name;
        QString language; // its own "lang", else the description language
        QString config;   // its own "config", often empty
        // The innermost open element with a non-empty "config" (this one or
        // an outer one), -1 for none: applies() looks no further.
        qsizetype configuredAt = -1;
    };
    QStack<Element> m_elements;

private:
    int m_skippedDepth = 0;
};

} // namespace Tamarin
