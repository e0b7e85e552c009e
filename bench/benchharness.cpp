/*
 * Runs each row's closures through alternate(), turns the nanosecond lists into a Result with
 * result(), and prints the tab-separated lines to standard output. compare() puts two runs in one
 * alternating loop; compareSizes() puts four, laid out as small ours, small floor, large ours,
 * large floor, and reads the times back by those indices 0 to 3.
 */
#include "benchharness.h"

#include <QTextStream>

#include <algorithm>

#include <sys/resource.h>

namespace {

// Takes the list by value, so the sort leaves the caller's ratios in their order; an empty list
// gives 0. With four ratios {0.9, 1.1, 1.2, 1.4} the middle is 2 and the result is (1.1 + 1.2) / 2
// = 1.15; with three, the one at index 1.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

QString number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

QList<QList<qint64>> BenchHarness::alternate(const QList<const Run *> &runs) const
{
    // Every list starts as {1}, so the odd-index runs, never called here, report one nanosecond,
    // and result() still finds a pair to divide.
    if (m_oursOnly) {
        // Ours are the even runs: 0, or 0 and 2 for two sizes.
        QList<QList<qint64>> times(runs.size(), QList<qint64>{1});
        for (qsizetype k = 0; k < runs.size(); k += 2) {
            (*runs[k])();
            times[k] = {(*runs[k])()};
        }
        return times;
    }
    // The warm-up's returned times are thrown away.
    for (const Run *run : runs)
        (*run)();
    QList<QList<qint64>> times(runs.size());
    for (int i = 0; i < m_pairs; ++i) {
        // Alternate the order, so that none always runs on a warm cache.
        for (qsizetype k = 0; k < runs.size(); ++k) {
            // Even rounds go forward and odd rounds backward: with four runs, round 0 calls
            // 0,1,2,3 and round 1 calls 3,2,1,0, so each list gains one time per round.
            const qsizetype which = i % 2 == 0 ? k : runs.size() - 1 - k;
            times[which].append((*runs[which])());
        }
    }
    return times;
}

BenchHarness::Result BenchHarness::result(const QString &name, double target, const QList<qint64> &ours,
                                          const QList<qint64> &floor)
{
    QList<double> ratios;
    // One ratio per pair, as far as the shorter list goes; a floor time of 0 gives a ratio of 0
    // instead of dividing by zero.
    for (qsizetype i = 0; i < qMin(ours.size(), floor.size()); ++i)
        ratios.append(floor.at(i) > 0 ? double(ours.at(i)) / double(floor.at(i)) : 0);
    // Nanoseconds to milliseconds: a minimum of 2,500,000 ns becomes 2.5.
    const auto minimumMs = [](const QList<qint64> &times) {
        return times.isEmpty() ? 0 : double(*std::min_element(times.cbegin(), times.cend())) / 1e6;
    };
    return {name, minimumMs(ours), minimumMs(floor), median(ratios), target};
}

BenchHarness::Result BenchHarness::compare(const QString &name, double target, const Run &ours, const Run &floor)
{
    const QList<QList<qint64>> times = alternate({&ours, &floor});
    const Result row = result(name, target, times[0], times[1]);
    printRow(row);
    return row;
}

std::pair<BenchHarness::Result, BenchHarness::Result> BenchHarness::compareSizes(double target, const Sized &small,
                                                                                const Sized &large,
                                                                                const QString &scalingName,
                                                                                double scalingTarget)
{
    const QList<QList<qint64>> times = alternate({&small.ours, &small.floor, &large.ours, &large.floor});
    const Result smallRow = result(small.name, target, times[0], times[1]);
    const Result largeRow = result(large.name, target, times[2], times[3]);
    printRow(smallRow);
    printRow(largeRow);
    printScaling(scalingName, smallRow.oursMs, largeRow.oursMs, scalingTarget);
    return {smallRow, largeRow};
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
    out << "ROW\t" << result.name << '\t' << number(result.oursMs, 2) << '\t' << number(result.floorMs, 2) << '\t'
        << number(result.ratio(), 2) << '\t' << number(result.medianRatio, 2) << '\t' << number(result.target, 1)
        << Qt::endl;
}

void BenchHarness::printScaling(const QString &name, double smallMs, double largeMs, double target)
{
    QTextStream out(stdout);
    out << "SCALE\t" << name << '\t' << number(smallMs, 1) << '\t' << number(largeMs, 1) << '\t'
        << number(smallMs > 0 ? largeMs / smallMs : 0, 2) << '\t' << number(target, 1) << Qt::endl;
}

void BenchHarness::printMemory(const QString &name, double value, const QString &unit, double target)
{
    QTextStream out(stdout);
    // The default target of 0, or any below it, prints as an empty field.
    out << "MEM\t" << name << '\t' << number(value, 1) << '\t' << unit << '\t'
        << (target > 0 ? number(target, 1) : QString()) << Qt::endl;
}
