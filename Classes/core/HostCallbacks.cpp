// The store's four answers are in popups/Purchases.cpp.

#include "core/HostCallbacks.h"

#include "core/CommonUtiles.h"
#include "core/FacebookInterface.h"
#include "core/Globals.h"
#include "core/MixPanel.h"
#include "core/VyxMultiWindow.h"
#include "engine/scene/Director.h"
#include "online/GameOverView.h"
#include "slot/GameControllerView.h"
#include "world/WorldLayer.h"

namespace HostCallbacks {

void pauseGame() {
    CommonUtiles::sessionEnd();
    CommonUtiles::logOut();
}

// A failed log-in leaves `fbIndex` as it was. The tests below rely on the order of the codes: the
// map's run up to `kLoginLastOfMap`, share results start at `kLoginShareResult`, and the slot's
// lie between.
void loginFinished(int code, const std::string& profileURL, int flag) {
    if (flag != 0) return;
    fbIndex = code;
    if (code >= kLoginShareResult) return GameOverView::postStatus();
    // A share result needs no profile address, so it is handled before this test.
    if (code <= kLoginNone || !(profileURL.starts_with("http://") || profileURL.starts_with("https://"))) return;

    if (code <= kLoginLastOfMap) {
        // The answer is dropped when the screen that should take it no longer exists.
        if (WorldLayer* map = WorldLayer::getCurrentWorld()) map->getFacebookUserID(profileURL);
    } else if (GameControllerView* slot = GameControllerView::sharedGameController()) {
        slot->getFacebookUserID(profileURL);
    }
}

void friendsInvited(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) CommonUtiles::insertInvertFriend(id);
    // Counts the ids as given: a repeated id counts twice, and an empty list still sends 0.
    MixPanel::logFriendsInviteEvent(static_cast<int>(ids.size()));
}

void showMessage(const std::string& title, const std::string& text) {
    const engine::ScenePtr scene = engine::director().runningScene();
    // Without a running scene the window has no parent, so the message is dropped.
    if (!scene) return;
    VyxMultiWindow::initWithTitle(VyxMultiWindow::kPlain, title, text, nullptr, {}, {"OK", "green"})
        ->addWithAnimationTo(*scene);
}

}  // namespace HostCallbacks
