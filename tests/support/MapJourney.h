#pragma once

#include "core/SavedState.h"
#include "core/Tutorial.h"
#include "engine/app/Clock.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "tests/support/Journey.h"

/// A journey that begins on the map, for a player who has done the tutorial and has no daily bonus waiting.
class MapJourney : public Journey {
protected:
    /// `state` is laid over the record once the map stands; the strip shows it only after `saveAndRestart`.
    void openMap(const engine::ValueMap& state = {}) {
        game();
        setTutorStep(TutorStep::Done);
        engine::store().setInt("last_day", kStartOfTime * 2);
        start();
        game().state(state);
    }

    void saveAndRestart() {
        saveLastDictionary();
        restart();
    }

    /// Moves the wall clock without playing the time in between.
    void skip(int seconds) { game().setClock(engine::clock().seconds() + seconds); }

    /// Taps as an impatient player does.
    void hammer(std::string_view button) {
        waitForButton(button);
        const engine::Vec2 at = *findButton(button);
        for (int taps = 0; taps < 8; ++taps) game().tap(at);
    }

    /// Gets a second request out before the first is answered.
    void tapTwiceInOneFrame(std::string_view button) {
        waitForButton(button);
        const engine::Vec2 at = *findButton(button);
        for (int taps = 0; taps < 2; ++taps) {
            engine::input().touchBegan(at);
            engine::input().touchEnded(at);
        }
    }
};
