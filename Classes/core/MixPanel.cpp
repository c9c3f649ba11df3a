/*
 * Turns game events into calls to the host, each with a flat list of arguments. The values carry
 * no names, so their order and number matter: a field added or moved shifts those behind it. Most
 * events pass their own fields to withCommonBlock, which puts the player's figures in front, and
 * then go out through send.
 */
#include "core/MixPanel.h"

#include "core/AdsManager.h"
#include "core/CommonUtiles.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "engine/app/Clock.h"
#include "engine/host/HostBridge.h"
#include "engine/store/Store.h"

namespace {

using Arguments = std::vector<engine::HostArgument>;

Arguments playerFigures(std::string playTime) {
    const GameData& data = *_cData;
    return {saturatedInt(data.z_value),
            playerLevel(),
            data.XP,
            data.purchase_times,
            saturatedInt(data.TotalMoneySpent),
            data.killStreakCount,
            data.lastKillStreak,
            data.biggestWin,
            std::move(playTime)};
}

Arguments withCommonBlock(const Arguments& fields) {
    Arguments arguments = playerFigures(CommonUtiles::getTotalTime());
    arguments.insert(arguments.end(), fields.begin(), fields.end());
    return arguments;
}

void send(const char* event, Arguments arguments) {
    engine::hostBridge().call({AdsManager::kHostClass, event, std::move(arguments)});
}

int reportedPlace(int place) {
    return gameMode == TourneyMode::Casual ? 0 : place;
}

int secondsSince(double time) {
    // With the clock at 1000 and `time` at 940 this gives 60.
    return saturatedInt(static_cast<double>(engine::clock().seconds()) - time);
}

}  // namespace

void MixPanel::logBuyIapEvent(double price, int coins, const std::string& productName) {
    Arguments arguments = withCommonBlock({price, coins});
    // The product goes ahead of the common block, so the list runs: product, nine figures, price,
    // coins.
    arguments.insert(arguments.begin(), productName);
    send("logBuyIapEvent", std::move(arguments));
}

void MixPanel::logFriendsGiftEvent(bool received, int amount) {
    // The first two flags are opposites: a received gift sends true, false and a sent one false,
    // true.
    send("logFriendsGiftEvent", withCommonBlock({received, !received, true, friend_count, amount}));
}

void MixPanel::logFriendsInviteEvent(int invitedCount) {
    send("logFriendsInviteEvent", withCommonBlock({true, false, isShared, invitedCount, 0}));
}

void MixPanel::logRegistrationEvent() {
    // The play time is a fixed zero here, and no further fields follow the block.
    send("logRegistrationEvent", playerFigures("0d:0h:0m:0s"));
}

void MixPanel::logFriendsShareEvent(int friendCount) {
    send("logFriendsShareEvent", withCommonBlock({friendCount, 0}));
}

void MixPanel::logTourneyCompletedEvent(int place) {
    const GameData& data = *_cData;
    // Most counters here are the tourney's own, but `spinCount` and `moneyPayed` are the same
    // members that the level-up event sends. The mode goes out as a number, so reordering
    // `TourneyMode` would change what is reported.
    send("logTourneyCompletedEvent",
         withCommonBlock({data.spinCount, data.statueWinCountForTourney, data.featureWinCountforTourney,
                          data.jackpotWinCountforTourney, saturatedInt(data.moneyPayed),
                          data.creditsFromTriggerForTourney, data.runWinStatForTourney, data.lineWinStatForTourney,
                          static_cast<int>(gameMode), locationIndex, reportedPlace(place),
                          secondsSince(engine::store().getDouble("tourney_time")), score, pCount}));
}

void MixPanel::logLevelUpEvent(int roomPlace) {
    const GameData& data = *_cData;
    send("logLevelUpEvent",
         withCommonBlock({data.spinCount, data.statueWinCount, data.featureWinCount, data.jackpotWinCount,
                          saturatedInt(data.moneyPayed), data.creditsFromTrigger, data.runWinStat, data.lineWinStat,
                          static_cast<int>(gameMode), locationIndex, reportedPlace(roomPlace),
                          secondsSince(level_time)}));
}

void MixPanel::logSessionEndEvent(int sessionSeconds) {
    // The braces make a list of one element: a `z_value` of 1500 after a start of 1000 gives 1.5.
    Arguments fields{static_cast<float>(_cData->z_value) / static_cast<float>(_cData->sessionStartCredits)};
    fields.insert(fields.end(), _cData->sessionStats.begin(), _cData->sessionStats.end());
    // Comes last, so its position depends on how many entries `sessionStats` has.
    fields.emplace_back(sessionSeconds);
    send("logSessionEndEvent", withCommonBlock(fields));
}

void MixPanel::logTutorialEvent(int step) {
    send("logTutorialEvent", withCommonBlock({step}));
}
