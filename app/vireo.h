#pragma once

#include <tamarin.h>

#include <QObject>
#include <QStringList>

#include <future>
#include <memory>

class VireoPage;

// The application object: owns the one settings registry of the run and
// remembers which wizard page is shown.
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
    bool isSelectedPage(const VireoPage *inPage) const { return inPage == m_selectedPage; }

    // Opens the "--infile" profile, or selects the start-up platform, and
    // records where the client kits are likely to be.
    void start(const QStringList &arguments) { start(m_registry, arguments); }
    static void start(Tamarin::Registry &registry, const QStringList &arguments);

    // The value that follows the first occurrence of option; null when the
    // option is absent or last.
    static QString optionValue(const QStringList &arguments, const QString &option);
    // The nearest ancestor directory of the profile named exactly
    // "auto-update"; null when there is none.
    static QString autoUpdateAncestor(const QString &profilePath);

public slots:
    void setSelectedPage(const VireoPage *inPage) { m_selectedPage = inPage; }

private:
    Vireo();

    const VireoPage *m_selectedPage = nullptr; // not owned
    Tamarin::Registry m_registry;
};
