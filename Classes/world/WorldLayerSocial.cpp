// What the map asks of the social network and the game server.

#include "core/Audio.h"
#include "core/CommonUtiles.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/ProfilePictures.h"
#include "core/SavedState.h"
#include "core/Text.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"
#include "online/Claims.h"
#include "world/LocationStrip.h"
#include "world/WorldLayer.h"

using engine::store;

// Keeps the purpose in fbIndex because goOnAfterLogin takes no argument and, for a new login, runs
// only after the profile and picture answers. A player already logged in goes there at once.
void WorldLayer::withLogin(LoginPurpose purpose) {
    fbIndex = purpose;
    fb_log_status ? goOnAfterLogin() : FacebookInterface::login(purpose);
}

void WorldLayer::getFacebookUserID(const std::string& url) {
    sendNetworkRequest(Request(url).confidential(), [this](const Answer& profile) { on_fb_id_response(profile); });
}

void WorldLayer::on_fb_id_response(const Answer& profile) {
    // A profile without a name leaves the former facebookName standing.
    if (const auto name = profile.text("name")) store().setString("facebookName", facebookName = cleanName(*name));
    const auto id = profile.text("id");
    if (!id || !ProfilePictures::isSafeId(*id)) return giftButton->setEnabled(true);

    // Must come before facebookId is overwritten below, as it takes both the former id and the new
    // one.
    CommonUtiles::updatePlayerWithFacebook(facebookId, *id, facebookName);
    store().setString("facebookId", facebookId = *id);
    sendNetworkRequest(ProfilePictures::request(*id), [this](const Answer& picture) { save_photo(picture); });
}

void WorldLayer::save_photo(const Answer& picture) {
    // A failed download ends the login before fb_log_status is set and frees the gift button.
    if (!picture.succeeded()) return giftButton->setEnabled(true);
    // A picture that cannot be saved is merely not shown; the login still completes.
    if (ProfilePictures::save(picture, ProfilePictures::ownPath())) showOwnPhoto();
    store().setBool("facebook_login", fb_log_status = true);
    goOnAfterLogin();
}

void WorldLayer::goOnAfterLogin() {
    switch (fbIndex) {
        case kLoginMapSendGifts:
        case kLoginMapReceiveGifts: return find_friend();
        case kLoginMapInvite: return FacebookInterface::sendRequests();
        case kLoginMapGiftCount:
            return askForCount("getGiftCount",
                               [this](int gifts) { showGiftInterface(gifts + claims::unansweredCount()); });
        default: return;
    }
}

// Hands `use` a count of at least 0: a flag of -1 arrives as 0. Without a flag, or during a change
// of scene, `use` is not called.
void WorldLayer::askForCount(std::string_view request, std::function<void(int)> use) {
    sendNetworkRequest(Request::toServer(request).with("userId", facebookId),
                       [this, use = std::move(use)](const Answer& answer) {
                           if (answer.flag() && !engine::director().isChangingScene())
                               return use(std::max(*answer.flag(), 0));
                           // The button that asked can be tried again.
                           giftButton->setEnabled(true);
                           locationStrip->idolButton().setEnabled(true);
                       });
}

void WorldLayer::find_friend() {
    askForCount("findFriend", [this](int friends) {
        friend_count = friends;
        friends > 0 ? showGiftZone() : showNoGiftZone();
    });
}

// Unlike askForCount, passes over an answer without a flag and leaves the buttons alone. With a
// flag of 2 and one unanswered claim, the notification gets 3.
void WorldLayer::getGiftCount() {
    sendNetworkRequest(Request::toServer("getGiftCount").with("userId", facebookId), [this](const Answer& answer) {
        if (answer.flag()) showGiftNotification(*answer.flag() + claims::unansweredCount());
    });
}

void WorldLayer::onLizardClick() {
    playEffect(Sound::ButtonTap);
    // Without an id there is no account to ask about, so the bank opens without a request.
    if (facebookId.empty()) return showLizardBank();
    claims::noteBankCheck(facebookId);
    // Should the game end before the answer, the check must be on record, for the server will have emptied the bank.
    store().commit();
    // The answer may outlive this map, so the callback captures no `this`, and it settles against
    // the id that asked, even if facebookId has changed since.
    sendLastingRequest(Request::toServer("checkBank").with("userId", facebookId).with("claimer", claims::claimer()),
                       [account = facebookId](const Answer& answer) {
                           // Whatever the answer, the bank opens: with what it reports, or else with what was saved.
                           claims::settleBankCheck(account, answer);
                           // With no current map, the check is still settled and only the display
                           // is skipped.
                           if (WorldLayer* map = getCurrentWorld()) map->showLizardBank();
                       });
}
