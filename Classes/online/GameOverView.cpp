/*
 * Shows how a room ended and takes the screen from a provisional result to the player's exit.
 * While the result is open, a timer asks the server every second, and the answer closes the
 * screen, moves the countdown or brings the final rank code. The final result redraws the rows,
 * puts the reward on record and swaps the enabled button from play to collect. Every exit goes
 * through beginLeaving before it pops the scene, and the phase it sets makes poll answers still on
 * their way harmless.
 */
#include "online/GameOverView.h"

#include "core/AdsManager.h"
#include "core/Audio.h"
#include "core/CommonUtiles.h"
#include "core/Effects.h"
#include "core/FacebookInterface.h"
#include "core/MixPanel.h"
#include "core/SavedState.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "online/Countdown.h"
#include "online/GameOverCell.h"
#include "online/Player.h"
#include "online/TourneyResult.h"
#include "slot/GameControllerView.h"
#include "slot/RoomStanding.h"

using namespace engine;

namespace {

constexpr std::string_view kPollTimer = "countGameOverTimer";
constexpr float kPollSeconds = 1;
constexpr int kCoverZ = 101;

// In the window's units; the first place lies one pitch below the top.
constexpr int kTableTop = 1140;
// Places count from 1, so place 1 lies at 1140 - 165 = 975 and place 3 at 1140 - 3 * 165 = 645.
constexpr int kRowPitch = 165;

/// Its three frames are numbered: at rest, pressed, disabled.
MenuItemPtr makeThreeStateButton(std::string_view name, MenuItem::Callback action) {
    // For instance, "Collect" in state 3 gives "Fast level Up_Collect_03.png".
    const auto frame = [name](int state) { return fmt::format("Fast level Up_{}_0{}.png", name, state); };
    MenuItemPtr button = makeButton(frame(1), frame(2), std::move(action));
    button->setDisabledImage(Sprite::fromFrame(frame(3)));
    return button;
}

}  // namespace

ScenePtr GameOverView::scene(int rankCode, const Badges& badges, bool finished) {
    return Scene::of(createNode<GameOverView>(rankCode, badges, finished));
}

// The order matters: the rank code must be set before addRow reads it, and the window must exist
// before the buttons and rows that hang on it.
bool GameOverView::init(int firstRankCode, const Badges& badges, bool finished) {
    makeCurrent();
    rankCode = firstRankCode;
    addWindow();
    addButtons();
    // The seat number is the badge's index. Each row is positioned by its place, so the order of
    // adding doesn't matter.
    for (int seat = 0; const auto& badge : badges) addRow(seat++, badge->info());

    if (finished) {
        offerReward();
    } else {
        schedule(kPollTimer, kPollSeconds, [this] { waitForContinue(); });
    }
    return true;
}

void GameOverView::addWindow() {
    addChild(stretchedOverWindow(Sprite::fromFile("background.jpg")));
    addChild(makeBackdrop());

    const float scale = fScaleN * 0.5f;
    const SpritePtr glow = addAt(*this, Sprite::fromFile("Fast level Up_glow_01.png"), winSize.center(), scale);
    glow->setOpacity(0);
    glow->run(repeatForever(sequence(fadeIn(0.8f), fadeTo(1, 150))));

    window = addAt(*this, Sprite::fromFrame("Fast level Up_window_01.png"), winSize.center(), scale);
    window->setOpacity(0);
    window->run(fadeIn(0.8f));
    // The rows get a node of their own, so that showFinalResult can remove them all and leave the
    // titles, dial and buttons in the window.
    table = window->addChild(Node::create());

    addAt(*window, Sprite::fromFrame("WinMostCredits_text_01.png"), {900, 1155});
    const SpritePtr dial = addAt(*window, Sprite::fromFrame("Fast level Up_object_01.png"), {1445, 1155});
    countdownLabel = addAt(*dial, Label::bitmap("fonts/White.fnt", "0"), dial->contentSize().at(0.5f, 0.55f));
    for (const auto& [title, x] : {std::pair{"USER", 340}, {"SCORE", 880}, {"REWARDS", 1505}}) {
        addAt(*window, Label::bitmap("fonts/PinkLight.fnt", title), {x, 1080}, 0.5f);
    }
}

void GameOverView::addButtons() {
    menu = window->addChild(Menu::create(), 1);
    addAt(*menu, makeButton("Fast level Up_Share_01.png", [this] { shareClick(); }), {485, 150});
    collectButton = addAt(*menu, makeThreeStateButton("Collect", [this] { rewardClick(); }), {956, 135});
    // Collecting opens only in offerReward, which closes play at the same moment.
    collectButton->setEnabled(false);
    playButton = addAt(*menu, makeThreeStateButton("play", [this] { playClick(); }), {1465, 150});
    // The window's picture paints the cross.
    addAt(*menu, MenuItem::area({150, 170}, [this] { closeAction(); }), {1840, 1205})->setName("timer_01.png");

    shareTick = addAt(*window, Sprite::fromFrame("Fast level Up_Share_02.png"), {424, 150}, 1, 2);
    shareTick->setVisible(false);
}

void GameOverView::addRow(int seat, const PLAYER_INFO& standing) {
    // A seat to which the rank code gives no place gets no row.
    const auto place = placeOfSeat(rankCode, seat);
    if (!place) return;
    addAt(*table, GameOverCell::createCell(*place, standing),
          {window->contentSize().width / 2, kTableTop - kRowPitch * *place});
}

void GameOverView::waitForContinue() {
    sendNetworkRequest(Countdown::request(), [this](const Answer& answer) { on_waitforcontinue_response(answer); });
}

void GameOverView::on_waitforcontinue_response(const Answer& answer) {
    // Polls overlap on a slow line. One that is answered after the final result must not take it back.
    if (phase != Phase::Waiting) return;
    // An answer with none of these flags changes nothing, and the next poll asks again.
    if (answer.flag() == Countdown::kRoomClosed) {
        leaveForMap();
    } else if (answer.flag() == Countdown::kCounting) {
        showCountdown(answer.integer("time").value_or(0));
    } else if (answer.flag() == Countdown::kFinal) {
        showFinalResult(answer);
    }
}

void GameOverView::showCountdown(int seconds) {
    // A missing time arrives here as 0 too. Then the label keeps its last number and nothing is
    // announced.
    if (seconds <= 0) return;
    Countdown::announce(seconds);
    countdownLabel->setText(std::to_string(seconds));
}

void GameOverView::showFinalResult(const Answer& answer) {
    const auto finalCode = readFinalResult(answer);
    // Without a readable result the phase stays Waiting and the timer runs on, so a later poll can
    // still bring it.
    if (!finalCode) return;
    rankCode = *finalCode;
    unschedule(kPollTimer);
    countdownLabel->setText("0");
    table->removeAllChildren();
    // The final rows come from pInfo, no longer from the badges that init was given.
    for (int seat = 0; seat < pCount; ++seat) addRow(seat, pInfo[seat]);
    offerReward();
}

// Runs either from init or from showFinalResult. Setting the phase first turns the cross into a
// collect button and shuts out overlapping polls.
void GameOverView::offerReward() {
    phase = Phase::Final;
    // Owed from now on, also to a game that stops before the tap.
    _cData->placeRewardDue = placeReward(placeOfSeat(rankCode, findOwnSeat().value_or(0)));
    saveLastDictionary();
    playButton->setEnabled(false);
    collectButton->setEnabled(true);
    addAt(*window, Sprite::fromFrame("raysIAP_1.png"), collectButton->position())->run(loopAnimation("LizardBodyAnim"));
}

void GameOverView::shareClick() {
    shareTick->setVisible(!shareTick->isVisible());
    // The tap toggles the tick, and only switching it on shares.
    if (!shareTick->isVisible()) return;
    if (!fb_log_status) return FacebookInterface::login(kLoginShareResult);
    fbIndex = kLoginShareResult;
    postStatus();
}

void GameOverView::postStatus() {
    // Being static, this can be called after the screen has closed, and then does nothing.
    if (!sharedGameOver()) return;
    AdsManager::sendEmail();
    MixPanel::logFriendsShareEvent(friend_count);
}

// Goes back to the slot scene below without touching any reward. The cover and spinner lie over
// the whole screen until the scene is gone.
void GameOverView::playClick() {
    playEffect(Sound::ButtonTap);
    beginLeaving();
    addChild(makeBackdrop(), kCoverZ);
    addAt(*this, makeSpinner(), winSize.center(), 1, kCoverZ);
    director().popScene();
}

void GameOverView::rewardClick() {
    // Disabled before anything is paid, so a second tap can't collect again.
    collectButton->setEnabled(false);
    const auto place = placeOfSeat(rankCode, findOwnSeat().value_or(0));
    MixPanel::logTourneyCompletedEvent(place.value_or(0));
    payPlaceRewardDue();
    CommonUtiles::logOut();
    leaveForMap();
}

// Once the result is final the cross collects as well, so closing the window doesn't forfeit the
// reward.
void GameOverView::closeAction() {
    phase == Phase::Final ? rewardClick() : playClick();
}

// Both exits pop one scene. With the menu off, no second button can start another pop.
void GameOverView::beginLeaving() {
    phase = Phase::Leaving;
    menu->setEnabled(false);
    unschedule(kPollTimer);
}

void GameOverView::leaveForMap() {
    beginLeaving();
    director().popScene();
    // The slot scene, if there is one, must leave its game as well, or the player would land there
    // instead of on the map.
    if (GameControllerView* slot = GameControllerView::sharedGameController()) slot->exitGame(false);
}
