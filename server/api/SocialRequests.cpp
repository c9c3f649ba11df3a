// Rankings, friends, gifts, and the move from a guest identifier to a social-network account.

#include "protocol/Limits.h"
#include "server/api/GameApi.h"

namespace server {

namespace {

constexpr int kGiftTypes = 4;

Answer doneIf(bool succeeded) {
    return Answer::flag(succeeded ? kDone : 0);
}

std::string accountName(const Query& query) {
    const std::string name = query.name("userName");
    return name.empty() ? query.personId("newId") : name;
}

}  // namespace

Answer GameApi::getRank(const Query& query) {
    // The levels of this one request count from 0.
    const std::vector<Player> ranking = records_.ranking(
        {.askerId = query.optionalPersonId("userId"),
         .mode = static_cast<GameMode>(query.integer("range", 1, static_cast<int>(GameMode::Credits))),
         .scope = static_cast<RankingScope>(query.integer("global", 0, static_cast<int>(RankingScope::Friends))),
         .firstLevel = query.integer("start_level", 0, kMaxLevel - 1) + 1,
         .lastLevel = query.integer("end_level", 0, kMaxLevel - 1) + 1});

    Answer answer = Answer().add("count", countOf(ranking));
    for (const Player& player : ranking) {
        answer.nextItem()
            .addToItem("userId", player.id)
            .addToItem("userName", player.name)
            .addToItem("isCpu", player.kind)
            .addToItem("score", player.standing.score);
    }
    return answer;
}

Answer GameApi::findFriend(const Query& query) {
    return Answer::flag(countOf(records_.friendsOf(query.personId("userId"))));
}

Answer GameApi::getFriendInfo(const Query& query) {
    const std::vector<Player> friends = records_.friendsOf(query.personId("userId"));
    Answer answer = doneIf(!friends.empty()).add("count", countOf(friends));
    for (const Player& player : friends) answer.nextItem().addToItem("id", player.id).addToItem("name", player.name);
    return answer;
}

Answer GameApi::inviteFriend(const Query& query) {
    return doneIf(records_.invite(query.personId("userId"), query.personId("friendId")));
}

Answer GameApi::checkGift(const Query& query) {
    const std::vector<Gift> gifts = records_.waitingGifts(query.personId("userId"));
    Answer answer = Answer::flag(countOf(gifts));
    for (const Gift& gift : gifts) {
        answer.nextItem()
            .addToItem("sender", gift.senderId)
            .addToItem("id", gift.id)
            .addToItem("name", gift.senderName)
            .addToItem("gift", gift.type)
            .addToItem("gift_amount", gift.amount);
    }
    return answer;
}

Answer GameApi::sendGift(const Query& query) {
    const Gift gift{.senderId = query.personId("sender"),
                    .type = query.integer("type", 1, kGiftTypes),
                    .amount = query.integer("amount", protocol::kSmallestGift, protocol::kLargestGift)};
    return doneIf(records_.sendGift(gift, query.personId("receiver"), now()));
}

Answer GameApi::getGift(const Query& query) {
    // A claim made again by the same claimer gets the same answer, since the game may never have heard the first.
    const std::optional<Claim> claim = records_.claimGift(query.integer("id"), query.optionalId("claimer"), now());
    if (!claim) return doneIf(false);
    return doneIf(true)
        .add("gift", claim->type)
        .add("gift_amount", claim->amount)
        .add("repeated", claim->repeated ? 1 : 0);
}

Answer GameApi::getGiftCount(const Query& query) {
    return Answer::flag(countOf(records_.waitingGifts(query.personId("userId"))));
}

Answer GameApi::checkBank(const Query& query) {
    const BankReport report = records_.emptyBank(query.personId("userId"), query.optionalId("claimer"), now());
    return Answer().add("result", report.coins).add("bank_total", report.total).add("bank_recent", report.recent);
}

Answer GameApi::updateWithFacebook(const Query& query) {
    query.integer("order", 1, Room::kSeats);
    // The game repeats this request until it hears of success, so it must succeed again after it has been applied.
    const Room& room = roomOf(query);
    if (!room.isSeated(query.personId("userId")) && !room.isSeated(query.personId("newId"))) throw Refused{};
    return updatePlayerWithFacebook(query);
}

Answer GameApi::updatePlayerWithFacebook(const Query& query) {
    const std::string& oldId = query.optionalPersonId("userId");
    const std::string& newId = query.personId("newId");
    const std::string name = accountName(query);
    records_.merge(oldId, newId, name);
    lobby_.rename(oldId, newId, name);
    return Answer::flag(kDone);
}

}  // namespace server
