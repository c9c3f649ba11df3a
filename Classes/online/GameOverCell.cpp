#include "online/GameOverCell.h"

#include <limits>

#include "core/Effects.h"
#include "core/Numbers.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "online/Player.h"
#include "online/Portrait.h"
#include "online/TourneyResult.h"

using namespace engine;

namespace {

constexpr const char* kGoldFont = "fonts/Gold_1.fnt";
constexpr const char* kLevelFont = "fonts/White.fnt";
/// The least at which the level still reads in the smallest window.
constexpr float kLevelScale = 0.52f;
constexpr const char* kCoin = "WinMostCredits_coin_01.png";
constexpr float kPictureSide = 145;
constexpr float kFigureWidth = 300;
constexpr float kOrbRestSeconds = 3;

}  // namespace

std::shared_ptr<GameOverCell> GameOverCell::createCell(int place, const PLAYER_INFO& seat) {
    return createNode<GameOverCell>(place, seat);
}

bool GameOverCell::init(int place, const PLAYER_INFO& seat) {
    setFrame("Fast level Up_die_01.png");
    const float middle = contentSize().height / 2;
    fitInto(*addAt(*this, seatPortrait(seat.photo), {85, middle}), kPictureSide);
    if (seat.id == facebookId) addAt(*this, Label::bitmap("fonts/GreenGradient.fnt", "YOU"), {85, 24}, 0.7f);
    addStanding(seat);
    addScoreArt({935, middle});
    addAt(*this, Label::bitmap(kGoldFont, formatMoney(seat.score)), {680, middle})->setMaxWidth(kFigureWidth);
    addAt(*this, Label::bitmap(kGoldFont, formatMoney(placeReward(place))), {1480, middle})->setMaxWidth(kFigureWidth);
    return true;
}

void GameOverCell::addStanding(const PLAYER_INFO& seat) {
    addAt(*this, Sprite::fromFrame("Fast level Up_object_04.png"), {215, 127});
    addAt(*this, Sprite::fromFrame(kCoin), {215, 127}, 0.9f);
    // The result keeps the room's figures as they stood at the lock, unless the player's own has stopped at the largest
    // that the room can carry: that one would be wrong, so the row shows the player's credits.
    const bool isCutShort = seat.id == facebookId && seat.credit == std::numeric_limits<int>::max();
    const std::string credit = isCutShort ? Player::creditOf(seat) : Player::convertCredit(seat.credit);
    addAt(*this, Label::bitmap(kGoldFont, credit), {330, 127}, 0.7f);

    addAt(*this, Sprite::fromFrame("Fast level Up_loading_02.png"), {350, 42});
    addAt(*this, ProgressBar::create(Sprite::fromFrame("Fast level Up_loading_01.png")), {350, 42})
        ->setPercentage(seat.xp);
    addOrb({215, 50}, 0.45f);
    addAt(*this, Label::bitmap(kLevelFont, "LEVEL"), {298, 76}, kLevelScale);
    addAt(*this, Label::bitmap(kLevelFont, std::to_string(seat.level)), {374, 76}, kLevelScale)->setColor(kYellow);
}

void GameOverCell::addScoreArt(Vec2 at) {
    const auto addIcon = [&](const char* frame) { addAt(*this, Sprite::fromFrame(frame), at, 1.8f); };
    switch (gameMode) {
        case TourneyMode::Casual: break;
        case TourneyMode::Orbs: addOrb(at, 0.8f); break;
        case TourneyMode::MaxWin: addIcon("Leaderboards_BigWins_01.png"); break;
        case TourneyMode::BigWin: addIcon("Leaderboards_MaxBet_01.png"); break;
        case TourneyMode::Credits: addIcon(kCoin); break;
    }
}

void GameOverCell::addOrb(Vec2 at, float scale) {
    addAt(*this, Sprite::fromFrame("return_bonus_orb1.png"), at, scale)
        ->run(loopAnimation("ReturnBonusOrb", kOrbRestSeconds));
}
