#pragma once

#include <string>
#include <vector>

class Answer;

/// The server knows the kinds by these numbers.
enum class GiftType : int { Experience = 1, Coins = 2, SavingsBank = 3, DailyBonus = 4 };

inline constexpr int kGiftTypeCount = 4;

/// A friend's gift that waits on the server to be claimed.
struct Gift {
    int id = 0;
    std::string senderId;
    std::string senderName;
    /// As the server gave it, so possibly none of the four.
    GiftType type = GiftType::Coins;
    int amount = 0;
};

/// The gifts that an answer lists. An entry that lacks a key, or whose amount is beyond the protocol's limits, is left
/// out.
std::vector<Gift> readGifts(const Answer& answer);

/// Adds a claimed gift to the player's game; one of an unknown kind counts as a daily bonus. The caller saves.
void applyGift(const Gift& gift);
