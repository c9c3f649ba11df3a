// Logging in to the social network from the slot scene: the guest's seat passes to the account, gets its picture, and
// then what the log-in was for goes on.

#include "core/AdsManager.h"
#include "core/FacebookInterface.h"
#include "core/Globals.h"
#include "core/MixPanel.h"
#include "core/ProfilePictures.h"
#include "core/Text.h"
#include "engine/store/Store.h"
#include "slot/GameControllerView.h"
#include "slot/RoomStanding.h"

namespace {

/// The room poll rests while the network's dialog opens. A dialog that is cancelled never answers, so it is a fixed
/// time.
constexpr float kDialogPauseSeconds = 3;
// The wait between two attempts to hand the guest's seat to the account.
constexpr float kMergeRetrySeconds = 1;
constexpr int kMerged = 1;

}  // namespace

void GameControllerView::onFacebookClick() {
    // Paused before the request goes out, so no gameTimer poll falls into the opening of the
    // dialog.
    pauseRoomPoll(kDialogPauseSeconds);
    inviteFriends(kLoginSlotInviteButton);
}

// A player who is logged in goes straight to the requests. Otherwise the log-in comes first, and
// save_photo sends them at its end.
void GameControllerView::inviteFriends(int loginPurpose) {
    if (fb_log_status) {
        FacebookInterface::sendRequests();
    } else {
        FacebookInterface::login(loginPurpose);
    }
}

void GameControllerView::getFacebookUserID(const std::string& address) {
    askServer(Request(address).confidential(), [this](const Answer& answer) { on_fb_id_response(answer); });
}

void GameControllerView::on_fb_id_response(const Answer& answer) {
    // The name is stored on its own, even if the id below turns out to be unusable.
    if (const auto name = answer.text("name")) {
        facebookName = cleanName(*name);
        engine::store().setString("facebookName", facebookName);
    }
    const auto newId = answer.text("id");
    // Without an acceptable id the guest keeps the seat: facebookId, the store and the server all
    // stay unchanged.
    if (!newId || !ProfilePictures::isSafeId(*newId)) return;

    // Looked up before facebookId changes, then handed to save_photo for when the picture arrives.
    const std::optional<int> seat = findOwnSeat();
    // Must be built before facebookId is overwritten below, as it carries the old id as "userId"
    // beside the new one. The server counts seats from 1, so seat index 2 goes out as order 3.
    updateWithFacebook(Request::toServer("updateWithFacebook")
                           .with("userId", facebookId)
                           .with("newId", *newId)
                           .withName("userName", facebookName)
                           .with("roomId", roomId)
                           .with("order", seat.value_or(0) + 1));
    facebookId = *newId;
    engine::store().setString("facebookId", facebookId);
    sendNetworkRequest(ProfilePictures::request(facebookId),
                       [this, seat](const Answer& download) { save_photo(download, seat); });
}

void GameControllerView::updateWithFacebook(const Request& request) {
    askServer(request, [this, request](const Answer& answer) {
        if (answer.flag() == kMerged) {
            // Ends the dialog pause early, as the room now knows the player by the new id.
            resumeRoomPoll();
        } else if (answer.flag()) {
            // Any other flag repeats the same request after a second; the lambda holds its own
            // copy, with the old id still in it. An answer without a flag is not repeated.
            scheduleOnce("updateWithFacebook", kMergeRetrySeconds, [this, request] { updateWithFacebook(request); });
        }
    });
}

void GameControllerView::save_photo(const Answer& download, std::optional<int> ownSeatIndex) {
    if (!download.succeeded()) return;
    const bool lacksPicture = ownSeatIndex && pInfo[*ownSeatIndex].isCpu != PLAYER_INFO::kRealPlayer;
    // The order of the test matters: for a seat already marked kRealPlayer, or with no seat, the
    // picture is not even written to disk.
    if (lacksPicture && ProfilePictures::save(download, ProfilePictures::ownPath())) {
        pInfo[*ownSeatIndex].photo = ProfilePictures::ownPath();
        // Puts the new path on the badge now instead of at the next poll.
        resetPlayers();
    }

    // Picks up what the player wanted before the log-in: invitations from either slot entry, or
    // sharing a level. Other purposes end with the log-in.
    if (fbIndex == kLoginSlotInviteButton || fbIndex == kLoginSlotInviteMenu) {
        FacebookInterface::sendRequests();
    } else if (fbIndex == kLoginSlotShareLevel) {
        AdsManager::sendEmail();
        MixPanel::logFriendsShareEvent(friend_count);
    }
    // From here on inviteFriends skips the log-in, and the stored flag records it beyond this
    // scene.
    fb_log_status = true;
    engine::store().setBool("facebook_login", true);
}
