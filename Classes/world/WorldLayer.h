#pragma once

#include <string>

#include "core/CurrentInstance.h"
#include "core/FacebookInterface.h"
#include "core/NetworkLayer.h"
#include "engine/nodes/Label.h"
#include "world/Character.h"

class FreeBonusBoard;
class LocationStrip;

/// The world map, the lobby of the game: the strip of locations under a bar of buttons, which lead to the shop, the
/// savings bank, friends and gifts, the leaderboard and the settings.
class WorldLayer : public engine::Layer, public NetworkLayer, public CurrentInstance<WorldLayer> {
public:
    static engine::ScenePtr scene();
    /// The map on stage. Null when there is none, also while another scene is pushed over it.
    static WorldLayer* getCurrentWorld() { return current(); }
    bool init();

    /// Switch the strip's dragging and every button of the map.
    void enableButtons() { setButtonsEnabled(true); }
    void disableButtons() { setButtonsEnabled(false); }
    /// Brings the credits and the level bar up to date.
    void updateAllLabels();
    /// Shows the number of waiting gifts on the gift button; 0 removes the badge.
    void showGiftNotification(int count);
    /// Goes on with a social-network log-in; `url` answers with the player's "name" and "id".
    void getFacebookUserID(const std::string& url);
    /// Fades out whatever music plays and starts the map's.
    void xFadeMusic();

    /// A "LOCKED" window is open. Its button clears this and switches the map's touch back on.
    bool lockedPopupShown = false;

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    enum ZOrder : int {
        kBoardsZ = 1,
        kButtonsZ = 2,
        kTutorialZ = 100,
        kPopupZ = 101,
        kMotesZ = 999,
        kMonthlyBonusZ = 1001
    };

    // WorldLayer.cpp
    void addScenery();
    void addCharacterLayer();
    void moveSnake(bool hide);
    void showWorld();
    void showMonthlyBonus();
    void locationMenuAction(Character& figure, Character::Choice choice);
    void explainLock(int location);

    // WorldLayerBar.cpp
    void addMainBack();
    void addPlayerBoards();
    void showOwnPhoto();
    void setButtonsEnabled(bool enabled);
    void updateCredits();
    void showCredits(double amount);
    void streamFreeBonus(engine::Vec2 from);
    /// The credit label's count to the balance, once the coins have arrived.
    void countCreditsUp();
    void onCreditClick();
    void onMenuClick();
    void onIdolClick();

    // WorldLayerSocial.cpp
    void withLogin(LoginPurpose purpose);
    void goOnAfterLogin();
    void on_fb_id_response(const Answer& profile);
    void save_photo(const Answer& picture);
    void askForCount(std::string_view request, std::function<void(int)> use);
    void find_friend();
    void getGiftCount();
    void onLizardClick();

    // WorldLayerPopups.cpp
    /// Takes the place of the pop-up that is open, if any.
    void showPopup(engine::NodePtr next);
    engine::SpritePtr openWindow(const char* glow, const char* window, float scale, engine::Vec2 closeAt);
    void closeLizardAction();
    void showLizardBank();
    void onFBClick();
    void showGiftInterface(int count);
    void showGiftZone();
    void showNoGiftZone();

    float mapScale = 1;
    std::shared_ptr<LocationStrip> locationStrip;
    std::shared_ptr<FreeBonusBoard> bonusBoard;
    engine::SpritePtr snake;

    engine::MenuPtr topMenu;
    engine::MenuItemPtr giftButton;
    engine::MenuItemPtr creditButton;
    engine::SpritePtr photoBoard;
    engine::NodePtr photo;
    std::shared_ptr<engine::ProgressBar> levelBar;
    engine::LabelPtr creditLabel;
    double shownCredits = 0;

    std::weak_ptr<engine::Node> popup;
    std::weak_ptr<engine::MenuItem> lizardPopupButton;
    engine::NodePtr giftBadge;
};
