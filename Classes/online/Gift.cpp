/*
 * Reads the waiting gifts out of a server answer and books a claimed one into the matching balance
 * of the player's game.
 */
#include "online/Gift.h"

#include "core/Answer.h"
#include "core/BonusCalendar.h"
#include "core/GameData.h"
#include "core/Numbers.h"
#include "engine/app/Log.h"
#include "online/ListAnswer.h"
#include "protocol/Limits.h"

std::vector<Gift> readGifts(const Answer& answer) {
    std::vector<Gift> gifts;
    const int count = entriesToRead(answer.flag());
    // The keys of the entries are numbered from 1, not 0.
    for (int number = 1; number <= count; ++number) {
        const auto id = answer.integer("id", number);
        const auto sender = answer.text("sender", number);
        const auto name = answer.text("name", number);
        const auto type = answer.integer("gift", number);
        const auto amount = answer.integer("gift_amount", number);
        // This tests whether the values are present, not whether they are zero; an amount of 0
        // goes on to the range check below.
        if (!id || !sender || !name || !type || !amount) continue;
        if (!protocol::isGiftAmount(*amount)) {
            engine::logWarning("a gift of {} is refused, since a gift is {} to {}", *amount, protocol::kSmallestGift,
                               protocol::kLargestGift);
            continue;
        }
        // The cast accepts any number, so an unknown kind survives until applyGift, where it falls
        // to the default case together with DailyBonus.
        gifts.push_back({*id, *sender, *name, static_cast<GiftType>(*type), *amount});
    }
    return gifts;
}

void applyGift(const Gift& gift) {
    switch (gift.type) {
        case GiftType::Experience: addSaturated(_cData->XP, gift.amount); break;
        case GiftType::Coins: gainCredits(gift.amount); break;
        case GiftType::SavingsBank: addSaturated(_cData->LizardBank, gift.amount); break;
        default: BonusCalendar::addGiftForTomorrow(gift.amount); break;
    }
}
