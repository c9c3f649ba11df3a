/*
 * Gathers helpers for doors, play time, sessions and one-way server requests, which keep their
 * lasting state in the store rather than in objects. Play time runs on a stored time stamp:
 * `sessionStart` sets it, and `getTotalTime` adds the seconds since then to the saved total and
 * moves the stamp on. `sessionEnd` measures the session from a second stamp that `getTotalTime`
 * leaves alone.
 */
#include "core/CommonUtiles.h"

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/Globals.h"
#include "core/MixPanel.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/Request.h"
#include "core/Screen.h"
#include "engine/app/Clock.h"
#include "engine/app/Log.h"
#include "engine/store/Store.h"
#include "popups/AskReviewScene.h"

using engine::store;

namespace {

constexpr int kTopDoorZ = 1210;
constexpr int kBottomDoorZ = 1209;
constexpr int kReviewZ = 1000;

constexpr const char* kCountedUntilKey = "total_time";
constexpr const char* kSessionStartKey = "sessionTime";

struct TimeUnit {
    const char* key;
    std::int64_t seconds;
};
// The order matters: `getTotalTime` splits the total from the largest unit down and prints the
// counts by position. The unit of one second comes last, so no remainder is lost.
constexpr std::array<TimeUnit, 4> kPlayTimeUnits{
    {{"total_day", 86400}, {"total_hour", 3600}, {"total_min", 60}, {"total_sec", 1}}};

/// 0 when the key is unset or the clock has been set back.
int secondsSinceStored(const char* key) {
    // An unset key yields `now` itself and so a difference of 0. The subtraction is done in
    // doubles, and the result is limited to the range of an int.
    const auto now = static_cast<double>(engine::clock().seconds());
    return std::max(saturatedInt(now - store().getDouble(key, now)), 0);
}

void zeroSessionCounters() {
    _cData->sessionStartCredits = saturatedInt(_cData->z_value);
    _cData->sessionStats = {};
}

}  // namespace

void CommonUtiles::makeUp(engine::SpritePtr& top, engine::SpritePtr& bottom, bool closed, engine::Node& parent) {
    const auto addHalf = [&parent](const char* file, float anchorY, float y, int z) {
        engine::SpritePtr half = parent.addChild(engine::Sprite::fromFile(file), z);
        setNormalScale(*half);
        half->setAnchor({0.5f, anchorY});
        half->setPosition(winSize.width / 2, y);
        return half;
    };
    // An anchor of 0 puts the top half's lower edge at the given height, so at `winSize.height` it
    // stands just above the window. When shut the halves overlap a little, and the higher z draws
    // the top one over the bottom one.
    top = addHalf("quellin_perexod_top.png", 0, closed ? closeUpYLower() : winSize.height, kTopDoorZ);
    bottom = addHalf("quellin_perexod_bottom.png", 1, closed ? closeUpYUpper() : 0, kBottomDoorZ);
}

void CommonUtiles::setNormalScale(engine::Node& node) {
    node.setScale(fScaleX, fScaleY);
}

void CommonUtiles::showAskReview(int kind, engine::Node& node) {
    // The request is added beside `node`, not inside it, so without a parent there is no place for
    // it and no sound is played either.
    if (!node.parent()) return;
    node.parent()->addChild(AskReviewScene::create(), kReviewZ);
    playEffect(Sound::Please0 + kind % 2);
}

std::string CommonUtiles::getTotalTime() {
    std::int64_t total = secondsSinceStored(kCountedUntilKey);
    // The stamp moves on as soon as it has been read, or the next call would count the same
    // seconds again.
    store().setInt(kCountedUntilKey, engine::clock().seconds());
    for (const TimeUnit& unit : kPlayTimeUnits) total += std::max(store().getInt(unit.key), 0) * unit.seconds;

    std::vector<std::int64_t> counts;
    // A total of 3725 seconds gives 0 days, 1 hour with 125 left, 2 minutes with 5 left, and 5
    // seconds: "0d:1h:2m:5s". Each count is also stored as the base for the next call.
    for (const TimeUnit& unit : kPlayTimeUnits) {
        store().setInt(unit.key, counts.emplace_back(total / unit.seconds));
        total %= unit.seconds;
    }
    return fmt::format("{}d:{}h:{}m:{}s", counts[0], counts[1], counts[2], counts[3]);
}

void CommonUtiles::sessionStart() {
    const std::int64_t now = engine::clock().seconds();
    // Starting the count here keeps the time between two sessions out of the total play time.
    store().setInt(kCountedUntilKey, now);
    store().setDouble(kSessionStartKey, static_cast<double>(now));
    zeroSessionCounters();
}

void CommonUtiles::sessionEnd() {
    engine::logDebug("session time {}/{}", store().getInt64(kSessionStartKey), engine::clock().seconds());
    const int length = secondsSinceStored(kSessionStartKey);
    engine::logDebug("session time {}", length);
    // The event has to go out before the counters are zeroed, because it reports them.
    MixPanel::logSessionEndEvent(length);
    zeroSessionCounters();
}

void CommonUtiles::checkNotification() {
    store().setInt(kShopTierKey, kBuyersTier);
}

void CommonUtiles::sendNotification() {
    constexpr int kLastText = 4;
    const int previous = store().getInt("lastMessage");
    // Starting from the previous number makes the loop draw at least once, and it draws again
    // until the number differs.
    int next = previous;
    while (next == previous) next = randomRounded(kLastText);
    store().setInt("lastMessage", next);
}

void CommonUtiles::logOut() {
    engine::logDebug("logout");
    Request::toServer("logOut").with("userId", facebookId).with("roomId", roomId).sendAndForget();
}

void CommonUtiles::insertInvertFriend(std::string_view friendId) {
    Request::toServer("inviteFriend").with("userId", facebookId).with("friendId", friendId).sendAndForget();
}

void CommonUtiles::updatePlayerWithFacebook(std::string_view userId, std::string_view newId,
                                            std::string_view userName) {
    Request::toServer("updatePlayerWithFacebook")
        .with("userId", userId)
        .with("newId", newId)
        .withName("userName", userName)
        .sendAndForget();
}
