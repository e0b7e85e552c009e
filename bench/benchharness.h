#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

// Times our code against the floor, the same work done by the bare libraries,
// in the same process: the two alternate, so that a noisy neighbour on the
// machine slows both alike, and medians are quoted.
class BenchHarness final
{
public:
    // One timed run: returns the nanoseconds of the part that counts, so that
    // a run can prepare its data untimed first.
    using Run = std::function<qint64()>;

    struct Result
    {
        QString name;
        double oursMs = 0;
        double floorMs = 0;
        QString target;

        double ratio() const { return floorMs > 0 ? oursMs / floorMs : 0; }
    };

    explicit BenchHarness(int repetitions) : m_repetitions(repetitions) {}

    // One untimed warm-up of each, then `repetitions` alternating pairs.
    // Prints one line: name, our median, the floor's median, ratio, target.
    Result compare(const QString &name, const QString &target, const Run &ours, const Run &floor);

    // One piece of work at two sizes, each against its floor.
    struct Sized
    {
        QString name;
        Run ours;
        Run floor;
    };
    // As compare(), with the four runs alternating in one loop, so that the
    // larger size's figure and the smaller's are taken under the same
    // conditions on a shared machine. Prints both rows.
    std::pair<Result, Result> compareSizes(const QString &target, const Sized &small, const Sized &large);

    // Times the whole of work.
    template<typename Work>
    static qint64 timed(Work &&work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        return timer.nsecsElapsed();
    }

    static double medianMs(QList<qint64> nanoseconds);
    // Peak resident memory of this process so far.
    static qint64 peakRssKiB();
    // Lines that scripts/bench.sh gathers into its table; tab-separated.
    static void printRow(const Result &result);
    static void printScaling(const QString &name, double oneMs, double fourMs);
    static void printMemory(const QString &name, qint64 kib);

private:
    // One untimed warm-up of each run, then `repetitions` rounds of all of
    // them, in alternating order; the times of each run, in nanoseconds.
    QList<QList<qint64>> alternate(const QList<const Run *> &runs) const;

    int m_repetitions = 7;
};
