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

    // What start-up read: the "--infile" profile, or the start-up platform
    // when there is none or it failed to open, and then why it failed.
    struct Reading {
        std::unique_ptr<Tamarin::Registry> registry;
        QString failure; // empty when nothing failed
    };
    // The editor's start-up in two steps. startAside() reads what start()
    // would read into a registry of its own on another thread, handed to the
    // calling thread when read; the instance made meanwhile keeps an empty
    // registry, and adopt() then makes the registry read the session's
    // profile (one reset). Called before the first instance().
    static std::future<Reading> startAside(const QStringList &arguments);
    // The profile read becomes the one edited, remembered among the recent
    // profiles when it came from a file; returns reading's failure.
    QString adopt(Reading reading);

    Tamarin::Registry *registry() { return &m_registry; }
    // Handed to every page; its options are the application's command line.
    EditingSession *session() { return &m_session; }

    // Opens the "--infile" profile, or selects the start-up platform, and
    // records where the client kits are likely to be. A profile that fails
    // to open leaves the start-up platform, with no profile file, and the
    // reason is returned (empty when nothing failed).
    QString start(const QStringList &arguments);
    static QString start(Tamarin::Registry &registry, const QStringList &arguments);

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
