#pragma once

/// The bounds of what the server hands out. The server keeps within them, and the game refuses any amount outside
/// them, so that a broken or hostile server cannot put a coin into a game that our own server would not.
namespace protocol {

/// A gift is worth its sender's highest bet: at least that of the first level, at most that of the last.
inline constexpr int kSmallestGift = 1;
inline constexpr int kLargestGift = 540'000;

/// A friend's finished tourney puts this into the savings bank, so the bank only ever holds multiples of it.
inline constexpr int kBankCoinsPerTourney = 100;
/// A savings bank stops filling here, and no report of its coins is larger.
inline constexpr int kLargestBank = 1'000'000;

constexpr bool isGiftAmount(long long amount) {
    return amount >= kSmallestGift && amount <= kLargestGift;
}

constexpr bool isBankAmount(long long coins) {
    return coins >= 0 && coins <= kLargestBank && coins % kBankCoinsPerTourney == 0;
}

}  // namespace protocol
