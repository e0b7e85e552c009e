#include "editingsession.h"

#include "shared/vireopage.h"

#include <tamarin.h>

#include <QBuffer>
#include <QFile>
#include <QXmlStreamWriter>

namespace {

QByteArray written(const Tamarin::Registry &registry)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    registry.writeProfile(writer, Tamarin::ContentBase64);
    return buffer.data();
}

// The part before "</Name>" carries the date of writing.
QByteArray afterName(const QByteArray &profile)
{
    const qsizetype name = profile.indexOf("</Name>");
    return name < 0 ? profile : profile.mid(name);
}

} // namespace

EditingSession::EditingSession(Tamarin::Registry *registry, EditorOptions options, QObject *parent)
    : QObject(parent), m_registry(registry), m_options(std::move(options))
{
}

QString EditingSession::profilePath() const
{
    return m_registry->profilePath();
}

bool EditingSession::isSelectedPage(const VireoPage *inPage) const
{
    return inPage && inPage == m_selectedPage;
}

void EditingSession::setSelectedPage(const VireoPage *inPage)
{
    m_selectedPage = inPage;
}

QString EditingSession::saveTarget() const
{
    return outFile().isEmpty() ? profilePath() : outFile();
}

bool EditingSession::isModified() const
{
    const QString path = profilePath();
    if (path.isEmpty()) {
        // Against an untouched registry of the same platform. It would write
        // no settings and no files, in the configuration "standard", so those
        // three alone can tell the written profiles apart, and the defaults
        // need not be loaded again to know (this runs at every quit).
        const Tamarin::Node *root = m_registry->top()->child(QStringLiteral("root"));
        return (root && !root->isDefault()) || !m_registry->files()->isEmpty()
            || m_registry->config() != QLatin1String("standard");
    }
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return afterName(file.readAll()) != afterName(written(*m_registry));
}
