#pragma once

#include <functional>

#include "engine/scene/Node.h"

/// The amount in the big label. It counts to a new value in ticks, with the sound of coins, and takes about the same
/// time whatever the distance. It is only what is shown: it may lag behind the credits or run ahead of them.
class CountUp : public engine::Node {
public:
    struct Pace {
        double step = 0;  ///< Added on each tick.
        float tickSeconds = 0;
    };

    /// Small amounts move in quarters or halves, larger ones in whole coins.
    static Pace paceFor(double difference, double seconds);

    /// `show` hears every change of the amount.
    explicit CountUp(std::function<void(double)> show) : show(std::move(show)) {}

    double shown() const { return shownTotal; }
    /// Drops a running count.
    void jumpTo(double value);
    /// A running count is completed first.
    void countWinTotalTo(double target, double seconds);

private:
    void countWin();

    std::function<void(double)> show;
    double shownTotal = 0;
    double targetTotal = 0;
    double countStep = 0;
    unsigned countTickNumber = 0;  ///< Runs on across counts, so that short ones do not all start with a sound.
};
