#pragma once

#include <string>

/// The nine analytics events. Each goes to the host with the same leading block, eight figures of the player and the
/// total play time, which is filled in here; so is every other value that the game state holds. Callers pass only
/// what they alone know.
class MixPanel {
public:
    MixPanel() = delete;

    /// Sent when the purchase has been counted and before its coins are credited.
    static void logBuyIapEvent(double price, int coins, const std::string& productName);
    /// A gift was sent, or one of `amount` coins claimed.
    static void logFriendsGiftEvent(bool received, int amount);
    static void logFriendsInviteEvent(int invitedCount);
    static void logRegistrationEvent();
    static void logFriendsShareEvent(int friendCount);
    /// `place` counts from 1; a casual room reports 0 whatever is passed.
    static void logTourneyCompletedEvent(int place);
    /// Sent before the level's statistics and `level_time` start afresh. `roomPlace` is as `place` above.
    static void logLevelUpEvent(int roomPlace);
    static void logSessionEndEvent(int sessionSeconds);
    /// `step` numbers the tutorial's pages from 1, in the order in which a new player meets them.
    static void logTutorialEvent(int step);
};
