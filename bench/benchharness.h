#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

// Times our code against its floor, the same work done by the fastest bare
// library, in the same process. Each row is measured in pairs: ours and the
// floor run back to back, the one that goes first alternating, so that a
// noisy neighbour on the machine slows both runs of a pair alike.
//
// The row's ratio is ours / floor of the minimum times (each side's least
// disturbed run); the median of the pairs' own ratios is printed beside it,
// so that a lucky single run shows as a gap between the two.
class BenchHarness final
{
public:
    // One timed run: returns the nanoseconds of the part that counts, so that
    // a run can prepare its data untimed first.
    using Run = std::function<qint64()>;

    struct Result
    {
        QString name;
        double oursMs = 0; // minimum
        double floorMs = 0; // minimum
        double medianRatio = 0; // median of ours / floor over the pairs
        double target = 0; // the ratio the row must not exceed

        double ratio() const { return floorMs > 0 ? oursMs / floorMs : 0; }
    };

    // pairs: how many pairs each row is measured in.
    explicit BenchHarness(int pairs) : m_pairs(pairs) {}
    int pairs() const { return m_pairs; }
    // Runs our side alone, and only once after its warm-up, so that a
    // profiler (callgrind, perf) sees our code and nothing else.
    void setOursOnly(bool oursOnly) { m_oursOnly = oursOnly; }

    // One untimed warm-up of each, then the pairs. Prints the row.
    Result compare(const QString &name, double target, const Run &ours, const Run &floor);

    // One piece of work at two sizes, each against its floor.
    struct Sized
    {
        QString name;
        Run ours;
        Run floor;
    };
    // As compare(), with the four runs alternating in one loop, so that the
    // larger size's figure and the smaller's are taken under the same
    // conditions on a shared machine. Prints both rows and the scaling row
    // (larger / smaller of our minimum times) against scalingTarget.
    std::pair<Result, Result> compareSizes(double target, const Sized &small, const Sized &large,
                                           const QString &scalingName, double scalingTarget);

    // Times the whole of work.
    template<typename Work>
    static qint64 timed(Work &&work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        return timer.nsecsElapsed();
    }

    // Peak resident memory of this process so far.
    static qint64 peakRssKiB();

    // The lines scripts/bench.sh gathers into its tables; tab-separated, the
    // first field says which table:
    //   ROW    name  ours-ms  floor-ms  ratio  median-ratio  target
    //   SCALE  name  small-ms  large-ms  large/small  target
    //   MEM    name  value  unit  target (empty: no target)
    static void printRow(const Result &result);
    static void printScaling(const QString &name, double smallMs, double largeMs, double target);
    static void printMemory(const QString &name, double value, const QString &unit, double target = 0);

private:
    // One untimed warm-up of each run, then `pairs` rounds of all of them,
    // in alternating order; the times of each run, in nanoseconds.
    QList<QList<qint64>> alternate(const QList<const Run *> &runs) const;
    static Result result(const QString &name, double target, const QList<qint64> &ours, const QList<qint64> &floor);

    int m_pairs = 7;
    bool m_oursOnly = false;
};
