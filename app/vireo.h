#pragma once

#include "shared/editingsession.h"

#include <tamarin.h>

#include <QObject>
#include <QStringList>

#include <future>
#include <memory>

// The application object: owns the one settings registry of the run and the
// editing session that the wizard's pages work on.
class Vireo : public QObject
{
    Q_OBJECT

public:
    static Vireo *instance();
    // The editor's start-up in two steps. startAside() reads what start()
    // would read (the "--infile" profile or the start-up platform) into a
    // registry of its own on another thread, handed to the calling thread
    // when read; the instance made meanwhile keeps an empty registry, which
    // then adopts the registry read (Registry::adopt, one reset). Called
    // before the first instance().
    static std::future<std::unique_ptr<Tamarin::Registry>> startAside(const QStringList &arguments);

    Tamarin::Registry *registry() { return &m_registry; }
    // Handed to every page; its options are the application's command line.
    EditingSession *session() { return &m_session; }

    // Opens the "--infile" profile, or selects the start-up platform, and
    // records where the client kits are likely to be.
    void start(const QStringList &arguments) { start(m_registry, arguments); }
    static void start(Tamarin::Registry &registry, const QStringList &arguments);

    // What the command line asks of the editor.
    static EditorOptions editorOptions(const QStringList &arguments);
    // The value that follows the first occurrence of option; null when the
    // option is absent or last.
    static QString optionValue(const QStringList &arguments, const QString &option);
    // The nearest ancestor directory of the profile named exactly
    // "auto-update"; null when there is none.
    static QString autoUpdateAncestor(const QString &profilePath);

private:
    Vireo();

    Tamarin::Registry m_registry;
    EditingSession m_session;
};
