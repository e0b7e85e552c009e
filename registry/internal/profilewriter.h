#pragma once

#include "registry.h"

class QXmlStreamWriter;

namespace Tamarin {

class Node;

// Writes one profile document: the target, what differs from the defaults
// and the attached files, with their content in the given mode.
class ProfileWriter final
{
public:
    ProfileWriter(const Registry &registry, ProfileFiles &files, QXmlStreamWriter &writer, ContentMode contentMode);

    void write();

private:
    void writeTarget();
    void writeChildren(const Node *dir);
    void writeFiles();

    const Registry &m_registry;
    ProfileFiles &m_files; // regenerates its index entry while being written
    QXmlStreamWriter &m_writer;
    ContentMode m_contentMode = ContentNone;
};

} // namespace Tamarin
