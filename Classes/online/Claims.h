#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/Gift.h"

class Answer;

/// The record of what the server has handed out, kept in the store beside the saved game, so that each gift and each
/// report of the savings bank is paid once: though an answer is lost, the claim is made again, or the tap repeated.
/// Every amount is checked against the limits of the protocol first; one outside them is refused, logged, and pays
/// nothing. What pays is saved in the same frame as the mark that it has been paid.
namespace claims {

/// Makes this game's claimer once, where the save is first read. The claimer is what the claims of gifts and bank
/// reports say the game is, so that the server hands an answer again only to the game that claimed: two games on one
/// account, on two devices or in two folders, are never both paid. It is kept apart from the saved game, which a
/// damaged save would take with it.
void makeClaimer();
/// 32 hexadecimal digits from the system's random source, made on first use.
std::string claimer();

/// The gifts of a listing that may be claimed, followed by those whose claim was sent and never answered: the server
/// lists those no more, but answers their claim again. Gifts paid before are left out.
std::vector<Gift> claimable(std::vector<Gift> listed);

/// The claims sent and never answered, which the server's count of waiting gifts leaves out.
int unansweredCount();

/// To be called just before the claim is sent: until it is answered the gift stays claimable.
void noteClaim(const Gift& gift);

enum class Outcome {
    /// The gift has been applied and saved.
    Paid,
    /// By the server, or because the answer breaks the limits; nothing has changed.
    Refused,
    /// Paid before; nothing has changed.
    AlreadyPaid,
    /// No verdict came, so the claim can be made again.
    Unanswered,
};
Outcome settleClaim(const Gift& gift, const Answer& answer);

/// To be called just before "checkBank" is sent for `account`.
void noteBankCheck(const std::string& account);
/// Adds the coins that the answer reports to the savings bank and saves; returns them, or nothing when the answer is
/// no report or breaks the limits. Coins reported in an answer that never arrived are among them; those of a report
/// that is refused are not, though a later report may owe them again.
std::optional<int> settleBankCheck(const std::string& account, const Answer& answer);

}  // namespace claims
