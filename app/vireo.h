#pragma once

#include <tamarin.h>

#include <QObject>
#include <QStringList>

#include <future>

class VireoPage;

// The application object: owns the one settings registry of the run and
// remembers which wizard page is shown.
class Vireo : public QObject
{
    Q_OBJECT

public:
    static Vireo *instance();
    // Creates the instance on a thread of its own, which reads the profile or
    // the start-up platform's defaults meanwhile, and then hands it, registry
    // included, to the calling thread. The caller connects nothing to the
    // registry before the result is ready.
    static std::future<Vireo *> instanceAside();

    Tamarin::Registry *registry() { return &m_registry; }
    bool isSelectedPage(const VireoPage *inPage) const { return inPage == m_selectedPage; }

    // Opens the "--infile" profile, or selects the start-up platform, and
    // records where the client kits are likely to be.
    void start(const QStringList &arguments);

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
