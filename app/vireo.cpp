/*
 * Builds the single application object that owns the run's registry and editing session, and
 * starts the editor either in place or in two steps. In place, the constructor calls start(),
 * which reads the "--infile" profile or selects the start-up platform into the registry. In two
 * steps, startAside() must run before the first instance(), so that the constructor leaves the
 * registry empty. The profile is then read into a separate registry on a worker thread, and
 * adopt() later hands it to the session.
 */
#include "vireo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>

Q_LOGGING_CATEGORY(lcVireo, "vireo.startup")

namespace {

const quint32 startupVersion = 0x400;

// Set by Vireo::startAside(): the instance then leaves its registry empty.
bool startedAside = false;

void recordLocalAutoUpdate()
{
    const QFileInfo local(QStringLiteral("./auto-update"));
    if (local.exists())
        Tamarin::Registry::setAutoUpdatePath(local.absoluteFilePath());
}

} // namespace

Vireo *Vireo::instance()
{
    // Created on first use and kept until the process ends: the pages and the
    // quit prompt still reach the registry while the window goes away.
    static Vireo *vireo = new Vireo;
    return vireo;
}

std::future<Vireo::Reading> Vireo::startAside(const QStringList &arguments)
{
    // Must be set before instance() first runs, since the constructor checks it only once.
    startedAside = true;
    QThread *caller = QThread::currentThread();
    return std::async(std::launch::async, [caller, arguments] {
        Reading reading{std::make_unique<Tamarin::Registry>(), QString()};
        reading.failure = start(*reading.registry, arguments);
        // The registry is a QObject created on the worker thread. Moving it to the caller's thread
        // before returning lets the caller use it once the future is ready.
        reading.registry->moveToThread(caller);
        return reading;
    });
}

QString Vireo::adopt(Reading reading)
{
    m_session.replaceProfile(*reading.registry);
    // Checks the instance's own registry after the replacement, so a start-up that fell back to
    // the platform with no profile file records nothing.
    if (!m_registry.profilePath().isEmpty())
        m_session.recentProfiles()->record(m_registry.profilePath(), m_registry.currentPlatform().versionsString());
    return reading.failure;
}

QString Vireo::start(const QStringList &arguments)
{
    Reading reading{std::make_unique<Tamarin::Registry>(), QString()};
    reading.failure = start(*reading.registry, arguments);
    return adopt(std::move(reading));
}

Vireo::Vireo() : m_session(&m_registry, editorOptions(QCoreApplication::arguments()))
{
    if (!startedAside)
        start(QCoreApplication::arguments());
}

EditorOptions Vireo::editorOptions(const QStringList &arguments)
{
    return EditorOptions{optionValue(arguments, QStringLiteral("--infile")),
                         optionValue(arguments, QStringLiteral("--outfile"))};
}

QString Vireo::optionValue(const QStringList &arguments, const QString &option)
{
    const qsizetype position = arguments.indexOf(option);
    // For example, with {"prog", "--infile"} the option is at index 1 and nothing follows it, so
    // the result is null, just as when the option is absent.
    if (position < 0 || position + 1 >= arguments.size())
        return QString();
    return arguments.at(position + 1);
}

QString Vireo::autoUpdateAncestor(const QString &profilePath)
{
    QString dir = QFileInfo(profilePath).absolutePath();
    while (!dir.isEmpty()) {
        if (QFileInfo(dir).fileName() == QLatin1String("auto-update"))
            return dir;
        const QString parent = QFileInfo(dir).path();
        // The root's parent is the root itself, which ends the walk. For example,
        // "/a/auto-update/x/p.xml" first checks "/a/auto-update/x", then returns "/a/auto-update".
        dir = parent == dir ? QString() : parent;
    }
    return QString();
}

QString Vireo::start(Tamarin::Registry &registry, const QStringList &arguments)
{
    const QString profile = editorOptions(arguments).inFile;
    // An "auto-update" ancestor of the profile takes precedence over an "auto-update" entry in the
    // working directory.
    if (!profile.isNull()) {
        const QString ancestor = autoUpdateAncestor(profile);
        if (!ancestor.isNull())
            Tamarin::Registry::setAutoUpdatePath(ancestor);
        else
            recordLocalAutoUpdate();
        const Tamarin::ProfileReadResult result = ProfileOpener::readProfile(registry, profile);
        if (result.ok())
            return QString();
        // The editor still starts, on the start-up platform, and says why
        // once its window is up.
        registry.setPlatform(Tamarin::Platform(startupVersion), QStringLiteral("standard"));
        return QCoreApplication::translate("Vireo", "The profile %1 could not be opened.")
                   .arg(QDir::toNativeSeparators(profile))
            + QStringLiteral("\n\n") + result.message();
    }
    // "--infile" without a file after it starts as if it were absent, rather
    // than leave a registry without any platform.
    if (arguments.contains(QStringLiteral("--infile")))
        qCWarning(lcVireo) << "--infile needs a file name; starting with the default platform";
    recordLocalAutoUpdate();
    registry.setPlatform(Tamarin::Platform(startupVersion), QStringLiteral("standard"));
    return QString();
}
