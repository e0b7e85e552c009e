#pragma once

#include <comparisonreport.h>
#include <platform.h>
#include <profileentriesreader.h>
#include <validationfinding.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

namespace Tamarin {
class Registry;
}

// What the last look before saving shows of a profile: its differences from
// the platform's defaults and its problems. The session keeps one, so that
// the finish page's list and the question before saving name the same
// problems. The platform's defaults are
// loaded once and again only when the platform, the configuration or the
// client kits change.
//
// A profile read from a file loses what its platform refuses: the reader
// leaves a refused value empty and reads a file number it cannot parse as 0,
// and saving would write that. Such losses are problems too, as long as the
// profile still shows them (the value empty or at its default, the number 0).
class ProfileReview final
{
    Q_DECLARE_TR_FUNCTIONS(ProfileReview)

public:
    // registry: not owned; it must outlive the review.
    explicit ProfileReview(const Tamarin::Registry *registry);
    ~ProfileReview();

    Tamarin::ComparisonReport changes();
    QList<Tamarin::ValidationFinding> problems();

    // The defaults of the profile's platform and configuration.
    const Tamarin::Registry &defaults();

private:
    QList<Tamarin::ValidationFinding> lostWhenOpened();
    void readOpenedFile();

    const Tamarin::Registry *m_registry = nullptr; // not owned

    std::unique_ptr<Tamarin::Registry> m_defaults;
    Tamarin::Platform m_defaultsPlatform;
    QString m_defaultsConfig;
    QSet<QString> m_defaultsKits;
    int m_defaultsLoads = 0; // tells a reload of the defaults from the one before

    // The opened file as last read, and what its platform refuses of it.
    QString m_openedPath;
    QDateTime m_openedModified;
    qint64 m_openedSize = -1;
    int m_openedCheckedAgainst = -1; // m_defaultsLoads when it was checked
    QList<Tamarin::ValidationFinding> m_refusedValues;
    QList<Tamarin::ProfileEntriesReader::FileEntry> m_writtenFiles;
};
