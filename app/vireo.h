#pragma once

#include <tamarin.h>

#include <QObject>

class VireoPage;

// The application object: owns the one settings registry of the run and
// remembers which wizard page is shown.
class Vireo : public QObject
{
    Q_OBJECT

public:
    static Vireo *instance();

    Tamarin::Registry *registry() { return &m_registry; }
    bool isSelectedPage(const VireoPage *inPage) const { return inPage == m_selectedPage; }

public slots:
    void setSelectedPage(const VireoPage *inPage) { m_selectedPage = inPage; }

private:
    Vireo();

    const VireoPage *m_selectedPage = nullptr; // not owned
    Tamarin::Registry m_registry;
};
