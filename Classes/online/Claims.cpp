#include "online/Claims.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "core/Answer.h"
#include "core/GameData.h"
#include "core/Numbers.h"
#include "core/QSUserDefaults.h"
#include "core/SavedState.h"
#include "engine/app/Log.h"
#include "engine/store/Store.h"
#include "protocol/Limits.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace claims {
namespace {

/// Gifts whose claim has been sent and not yet answered.
constexpr const char* kClaimsKey = "giftClaimsSent";
/// The gifts paid most lately. A server gives an identifier out only once, but one that has lost its data starts
/// counting again, so the sender, kind and amount are part of what is kept.
constexpr const char* kPaidKey = "giftsPaid";
constexpr std::size_t kPaidKept = 1000;
/// The account whose bank was last reported, all that its reports have held, and whether a check is on its way.
constexpr const char* kBankKey = "bankReports";
/// This game's name in its claims: 128 bits in hexadecimal.
constexpr const char* kClaimerKey = "claimer";
constexpr std::size_t kClaimerDigits = 32;

QSUserDefaults& defaults() {
    return QSUserDefaults::standardUserDefaults();
}

ValueMap savedGift(const Gift& gift) {
    return {{"id", gift.id},
            {"sender", gift.senderId},
            {"name", gift.senderName},
            {"gift", static_cast<int>(gift.type)},
            {"gift_amount", gift.amount}};
}

std::vector<Gift> sentClaims() {
    std::vector<Gift> gifts;
    for (const Value& saved : defaults().arrayForKey(kClaimsKey)) {
        const Gift gift{saved["id"].asInt(), saved["sender"].asString(), saved["name"].asString(),
                        static_cast<GiftType>(saved["gift"].asInt()), saved["gift_amount"].asInt()};
        if (protocol::isGiftAmount(gift.amount)) gifts.push_back(gift);
    }
    return gifts;
}

void keepSentClaims(const std::vector<Gift>& gifts) {
    ValueVector saved;
    for (const Gift& gift : gifts) saved.emplace_back(savedGift(gift));
    defaults().setObject(saved, kClaimsKey);
}

void forgetClaim(int giftId) {
    std::vector<Gift> gifts = sentClaims();
    std::erase_if(gifts, [giftId](const Gift& gift) { return gift.id == giftId; });
    keepSentClaims(gifts);
}

std::string paidMark(const Gift& gift) {
    return fmt::format("{} {} {} {}", gift.id, static_cast<int>(gift.type), gift.amount, gift.senderId);
}

bool wasPaid(const Gift& gift) {
    const ValueVector paid = defaults().arrayForKey(kPaidKey);
    return std::ranges::any_of(paid, [mark = paidMark(gift)](const Value& saved) { return saved.asString() == mark; });
}

void markPaid(const Gift& gift) {
    ValueVector paid = defaults().arrayForKey(kPaidKey);
    paid.emplace_back(paidMark(gift));
    if (paid.size() > kPaidKept) paid.erase(paid.begin(), paid.end() - kPaidKept);
    defaults().setObject(paid, kPaidKey);
}

Outcome refuse(std::string_view why) {
    engine::logWarning("a gift is refused, since {}", why);
    return Outcome::Refused;
}

struct BankRecord {
    std::string account;
    int total = 0;
    /// A check was sent and has not been answered yet.
    bool pending = false;
    /// A check was sent that never was answered: its coins are among those reported lately.
    bool missed = false;
};

BankRecord bankRecord() {
    const ValueMap saved = defaults().dictionaryForKey(kBankKey);
    return {valueAt(saved, "account").asString(), std::max(valueAt(saved, "total").asInt(), 0),
            valueAt(saved, "pending").asBool(), valueAt(saved, "missed").asBool()};
}

void keepBankRecord(const BankRecord& record) {
    defaults().setObject(ValueMap{{"account", record.account},
                                  {"total", record.total},
                                  {"pending", record.pending},
                                  {"missed", record.missed}},
                         kBankKey);
}

bool isBankSum(int coins) {
    return coins >= 0 && coins % protocol::kBankCoinsPerTourney == 0;
}

bool isClaimer(std::string_view id) {
    return id.size() == kClaimerDigits &&
           std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

void makeClaimer() {
    if (isClaimer(engine::store().getString(kClaimerKey))) return;
    std::string id;
    try {
        // Not the game's own chance, which the clock seeds: two games started at one moment must differ.
        std::random_device source;
        while (id.size() < kClaimerDigits) id += fmt::format("{:08x}", source());
    } catch (const std::exception& error) {
        // Claims then go out as those of a game that does not tell itself apart.
        return engine::logError("this game cannot name itself in its claims: {}", error.what());
    }
    engine::store().setString(kClaimerKey, id);
}

std::string claimer() {
    makeClaimer();
    return engine::store().getString(kClaimerKey);
}

std::vector<Gift> claimable(std::vector<Gift> listed) {
    std::erase_if(listed, [](const Gift& gift) { return wasPaid(gift); });
    for (const Gift& sent : sentClaims()) {
        const bool isListed = std::ranges::any_of(listed, [&sent](const Gift& gift) { return gift.id == sent.id; });
        if (!isListed && !wasPaid(sent)) listed.push_back(sent);
    }
    return listed;
}

int unansweredCount() {
    return static_cast<int>(std::ranges::count_if(sentClaims(), [](const Gift& gift) { return !wasPaid(gift); }));
}

void noteClaim(const Gift& gift) {
    std::vector<Gift> gifts = sentClaims();
    if (std::ranges::none_of(gifts, [&gift](const Gift& sent) { return sent.id == gift.id; })) gifts.push_back(gift);
    keepSentClaims(gifts);
}

Outcome settleClaim(const Gift& gift, const Answer& answer) {
    const std::optional<int> flag = answer.flag();
    if (!flag) return Outcome::Unanswered;
    forgetClaim(gift.id);
    if (*flag == 0) return Outcome::Refused;
    if (wasPaid(gift)) return Outcome::AlreadyPaid;

    if (!protocol::isGiftAmount(gift.amount)) return refuse(fmt::format("its {} is beyond the limits", gift.amount));
    // Our server says again what the gift is; a claim must not turn it into another.
    const std::optional<int> amount = answer.integer("gift_amount");
    const std::optional<int> type = answer.integer("gift");
    if ((amount && *amount != gift.amount) || (type && *type != static_cast<int>(gift.type))) {
        return refuse(fmt::format("the claim answers {} of kind {} for {} of kind {}", amount.value_or(gift.amount),
                                  type.value_or(static_cast<int>(gift.type)), gift.amount,
                                  static_cast<int>(gift.type)));
    }
    applyGift(gift);
    markPaid(gift);
    saveLastDictionary();
    return Outcome::Paid;
}

void noteBankCheck(const std::string& account) {
    BankRecord record = bankRecord();
    if (record.account != account) record = {.account = account};
    record.missed = record.missed || record.pending;
    record.pending = true;
    keepBankRecord(record);
}

std::optional<int> settleBankCheck(const std::string& account, const Answer& answer) {
    // No answer came, or one that no server wrote: the server may have reported coins all the same, so the check stays
    // pending.
    if (!answer.isReadable()) return std::nullopt;
    BankRecord record = bankRecord();
    if (record.account != account) record = {.account = account};
    const std::optional<int> result = answer.integer("result");
    const std::optional<int> total = answer.integer("bank_total");
    const std::optional<int> recent = answer.integer("bank_recent");
    const auto refuse = [&](std::string_view why) -> std::optional<int> {
        if (result) {
            engine::logWarning("the savings bank's report of {} coins, {} in all and {} lately, is refused, since {}",
                               *result, total.value_or(0), recent.value_or(0), why);
        } else {
            engine::logWarning("the savings bank's answer is refused, since {}", why);
        }
        // The server has answered, though with nothing that can be paid. So this check was not lost, and is owed
        // nothing as a lost one is; a check lost before it still is.
        record.pending = false;
        keepBankRecord(record);
        return std::nullopt;
    };
    if (!result) return refuse("it reports no coins");
    if (!protocol::isBankAmount(*result)) return refuse("its coins are beyond the limits");

    int coins = *result;
    // A server that does not tell what it reported before can only be paid what it reports now.
    if (total && recent) {
        if (!isBankSum(*total) || !isBankSum(*recent) || *result > *recent || *recent > *total)
            return refuse("its sums do not agree");
        // Another game on the same account may have had some of what is owed; only the recent reports can be ours.
        const bool known = record.total > 0 && record.total <= *total;
        if (known) {
            coins = std::max(coins, std::min(*total - record.total, *recent));
        } else if (record.missed) {
            coins = *recent;
        }
        if (!protocol::isBankAmount(coins)) return refuse("what it owes is beyond the limits");
        record.total = *total;
    }
    record.pending = record.missed = false;
    keepBankRecord(record);
    addSaturated(_cData->LizardBank, coins);
    saveLastDictionary();
    return coins;
}

}  // namespace claims
