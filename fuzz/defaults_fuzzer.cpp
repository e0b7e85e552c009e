// libFuzzer target: the defaults reader on one in-memory file, in both
// configurations the defaults know.
#include "fuzzenvironment.h"

#include <registry.h>

#include <QBuffer>
#include <QXmlStreamWriter>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::setUp();
    const QByteArray document = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const char *config : {"standard", "roro"}) {
        Tamarin::Registry registry;
        registry.setPlatform(Tamarin::Platform(), QString::fromLatin1(config));
        QBuffer input;
        input.setData(document);
        input.open(QIODevice::ReadOnly);
        registry.loadDefaults(&input, QStringLiteral("fuzz input"));
        // Writing walks the whole tree that was built.
        QBuffer output;
        output.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&output);
        registry.writeProfile(writer, Tamarin::ContentBase64);
    }
    return 0;
}
