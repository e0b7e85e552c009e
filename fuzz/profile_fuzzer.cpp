// libFuzzer target: the profile reader, once selecting the document's
// platform and once laying it over a registry that keeps its own, each
// followed by a write of what was read.
#include "fuzzenvironment.h"

#include <registry.h>

#include <QBuffer>
#include <QXmlStreamWriter>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::setUp();
    const QByteArray document = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (bool keepPlatform : {false, true}) {
        Tamarin::Registry registry;
        if (keepPlatform)
            registry.setPlatform(Tamarin::Platform(0x200), QStringLiteral("standard"));
        QBuffer input;
        input.setData(document);
        input.open(QIODevice::ReadOnly);
        registry.readProfile(&input, keepPlatform);
        QBuffer output;
        output.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&output);
        registry.writeProfile(writer, Tamarin::ContentBase64);
    }
    return 0;
}
