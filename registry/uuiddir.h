#pragma once

#include "nodedir.h"

namespace Tamarin {

class UuidDefaultsDir;

// A list directory (connections, printers, ...) whose entries are named by
// UUIDs and start as copies of the list's template.
class UuidDir : public NodeDir
{
public:
    explicit UuidDir(const QString &name);
    ~UuidDir() override;

    bool addChild(Node *node) override;
    bool removeChild(Node *node) override;
    bool newChildName(int kind, QString &name) const override;
    NodeDir *emptyCopy() const override;

    UuidDefaultsDir *templateDir() const { return m_template; }

    // Puts a list directory with the same name and content in the place of
    // directory (which is deleted) and gives the list a fresh, empty template,
    // which is returned. A directory without parent cannot be replaced: null.
    static UuidDefaultsDir *replaceWithList(NodeDir *directory);

private:
    UuidDefaultsDir *m_template = nullptr; // owned through the child list
};

} // namespace Tamarin
