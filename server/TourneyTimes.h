#pragma once

namespace server {

/// The lengths of a tourney's stages, in seconds of the server's clock.
struct TourneyTimes {
    /// How long a new room waits for people before computer players take the free seats.
    double fill = 10;
    /// The stage with the running clock.
    double play = 180;
    /// From the first result screen to the final result, which is the same: no score moves after the clock.
    double countdown = 20;
    /// A level-up brings the final result forward to this long after it, as the rules on the loading screen promise.
    double afterLevelUp = 60;
};

}  // namespace server
