#pragma once

#include <string>
#include <vector>

/// The calls that the host makes into the game. All of them belong on the engine's main thread.
namespace HostCallbacks {

/// The store sold a coin pack; `product` indexes `iapProductIds`.
void coinsPurchased(int product);
void monthlyCardPurchased();
void lizardBankPurchased();
/// The store refused a purchase, or the player cancelled it.
void purchaseFailed();

/// The player is leaving the app: ends the play session and logs out of the room.
void pauseGame();

/// A social-network log-in ended. `code` is the one passed to "login", `profileURL` answers with the player's "name"
/// and "id", and any `flag` but 0 means that the log-in failed.
void loginFinished(int code, const std::string& profileURL, int flag);

/// The player invited these friends.
void friendsInvited(const std::vector<std::string>& ids);

/// For a host without screens of its own for its services: what it did with a request of the player's, or why it
/// could not, in the game's message window over the screen on top.
void showMessage(const std::string& title, const std::string& text);

}  // namespace HostCallbacks
