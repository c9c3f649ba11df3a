#pragma once

#include "core/Random.h"

/// Picks among numbered sounds or pictures, never the same one twice in a row.
class VariedChoice {
public:
    /// `first` to `last`, which must differ; the two ends come half as often as the numbers between.
    int next(int first, int last) {
        int choice = previous;
        while (choice == previous) choice = first + randomRounded(last - first);
        return previous = choice;
    }

private:
    int previous = -1;
};
