/*
 * Reads the outcome of a tourney and works out and pays what it earns. `readFinalResult` checks an
 * answer completely before it touches the roster, and the rank code it returns yields each seat's
 * place through `placeOfSeat`.
 */
#include "online/TourneyResult.h"

#include <algorithm>
#include <utility>

#include "core/Answer.h"
#include "core/SavedState.h"
#include "core/Tables.h"
#include "world/Roster.h"

namespace {

bool describesSeat(const Answer& answer, int number) {
    const auto hasText = [&](const char* key) { return answer.text(key, number).has_value(); };
    const auto hasInteger = [&](const char* key) { return answer.integer(key, number).has_value(); };
    return std::ranges::all_of(std::array{"name", "id"}, hasText) &&
           std::ranges::all_of(std::array{"xp", "level", "credit", "isCpu", "score"}, hasInteger);
}

}  // namespace

std::optional<int> placeOfSeat(int rankCode, int seat) {
    constexpr std::array<int, kSeatCount> kDigitValues{10000, 1000, 100, 10, 1};
    constexpr int kLargestCode = 99999;
    if (rankCode > kLargestCode) return std::nullopt;
    // For 31245 and seat 1, 31245 / 1000 is 31, and its last digit gives place 1. A code with
    // fewer digits gives 0 for the first seat, hence no place.
    const int place = rankCode / kDigitValues.at(seat) % 10;
    return place >= 1 && place <= kSeatCount ? std::optional(place) : std::nullopt;
}

bool ranksEverySeat(int rankCode) {
    for (int seat = 0; seat < pCount; ++seat) {
        if (!placeOfSeat(rankCode, seat)) return false;
    }
    return true;
}

float placeReward(std::optional<int> place) {
    // A level reward of 200 pays 600 for the second place. `stageCount` must be at least 1 here.
    return static_cast<float>(levelRewards[_cData->stageCount - 1]) *
           placeRewardFactors.at(place.value_or(kSeatCount) - 1);
}

void payPlaceRewardDue() {
    if (_cData->placeRewardDue <= 0) return;
    // The debt is cleared as it is read, so a second call pays nothing, and saving afterwards
    // records the payment and the cleared debt together.
    gainCredits(std::exchange(_cData->placeRewardDue, 0), kStatRewards);
    saveLastDictionary();
}

std::optional<int> readFinalResult(const Answer& answer) {
    const auto rankCode = answer.integer("rank");
    if (!rankCode || !ranksEverySeat(*rankCode)) return std::nullopt;
    for (int seat = 0; seat < pCount; ++seat) {
        if (!describesSeat(answer, seat + 1)) return std::nullopt;
    }
    Roster::refresh(answer);
    return rankCode;
}
