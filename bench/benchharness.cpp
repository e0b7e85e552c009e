#include "benchharness.h"

#include <QTextStream>

#include <algorithm>

#include <sys/resource.h>

QList<QList<qint64>> BenchHarness::alternate(const QList<const Run *> &runs) const
{
    for (const Run *run : runs)
        (*run)();
    QList<QList<qint64>> times(runs.size());
    for (int i = 0; i < m_repetitions; ++i) {
        // Alternate the order, so that none always runs on a warm cache.
        for (qsizetype k = 0; k < runs.size(); ++k) {
            const qsizetype which = i % 2 == 0 ? k : runs.size() - 1 - k;
            times[which].append((*runs[which])());
        }
    }
    return times;
}

BenchHarness::Result BenchHarness::compare(const QString &name, const QString &target, const Run &ours,
                                           const Run &floor)
{
    const QList<QList<qint64>> times = alternate({&ours, &floor});
    const Result result{name, medianMs(times[0]), medianMs(times[1]), target};
    printRow(result);
    return result;
}

std::pair<BenchHarness::Result, BenchHarness::Result> BenchHarness::compareSizes(const QString &target,
                                                                                const Sized &small,
                                                                                const Sized &large)
{
    const QList<QList<qint64>> times = alternate({&small.ours, &small.floor, &large.ours, &large.floor});
    const Result smallResult{small.name, medianMs(times[0]), medianMs(times[1]), target};
    const Result largeResult{large.name, medianMs(times[2]), medianMs(times[3]), target};
    printRow(smallResult);
    printRow(largeResult);
    return {smallResult, largeResult};
}

double BenchHarness::medianMs(QList<qint64> nanoseconds)
{
    if (nanoseconds.isEmpty())
        return 0;
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const qsizetype middle = nanoseconds.size() / 2;
    const double median = nanoseconds.size() % 2
        ? double(nanoseconds.at(middle))
        : (double(nanoseconds.at(middle - 1)) + double(nanoseconds.at(middle))) / 2;
    return median / 1e6;
}

qint64 BenchHarness::peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // KiB on Linux
}

void BenchHarness::printRow(const Result &result)
{
    QTextStream out(stdout);
    out << "ROW\t" << result.name << '\t' << QString::number(result.oursMs, 'f', 1) << '\t'
        << QString::number(result.floorMs, 'f', 1) << '\t' << QString::number(result.ratio(), 'f', 2) << '\t'
        << result.target << Qt::endl;
}

void BenchHarness::printScaling(const QString &name, double oneMs, double fourMs)
{
    QTextStream out(stdout);
    out << "SCALE\t" << name << '\t' << QString::number(oneMs, 'f', 1) << '\t' << QString::number(fourMs, 'f', 1)
        << '\t' << QString::number(oneMs > 0 ? fourMs / oneMs : 0, 'f', 2) << "\t< 4.5" << Qt::endl;
}

void BenchHarness::printMemory(const QString &name, qint64 kib)
{
    QTextStream out(stdout);
    out << "MEM\t" << name << '\t' << QString::number(double(kib) / 1024, 'f', 1) << Qt::endl;
}
