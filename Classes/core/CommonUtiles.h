#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

/// The seconds between two free bonuses on the map.
constexpr double timeToBonus() {
    return 7200;
}

/// Small services that screens of every kind call.
class CommonUtiles {
public:
    CommonUtiles() = delete;

    /// Adds the two halves of the door that leads into and out of a bonus game: shut, or just outside the window.
    static void makeUp(engine::SpritePtr& top, engine::SpritePtr& bottom, bool closed, engine::Node& parent);
    /// Stretches a picture drawn for 960x640 to the window.
    static void setNormalScale(engine::Node& node);
    /// Lays the review request over the parent of `node`.
    static void showAskReview(int kind, engine::Node& node);

    /// Adds the time since the last call to the total play time, and returns that as "0d:1h:2m:3s".
    static std::string getTotalTime();
    static void sessionStart();
    /// Reports the session's counters and zeroes them.
    static void sessionEnd();

    /// The store key of the largest coin pack that the shop offers, and its value for a player who has bought.
    static constexpr const char* kShopTierKey = "purchase";
    static constexpr int kBuyersTier = 1;
    /// Notes that the player has bought something, which changes the packs that the shop offers.
    static void checkNotification();
    /// Chooses the text of the next free-bonus notice; never the same one twice.
    static void sendNotification();

    // Requests whose answers nobody waits for.
    static void logOut();
    static void insertInvertFriend(std::string_view friendId);
    static void updatePlayerWithFacebook(std::string_view userId, std::string_view newId, std::string_view userName);
};
