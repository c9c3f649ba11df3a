#include "online/GameOverCell.h"

#include <cmath>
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
constexpr float kCreditsScale = 0.7f;
constexpr const char* kCoin = "WinMostCredits_coin_01.png";
// As on a seat, the credits begin a small gap after the coin and the level after its word, and the word after the
// orb; the credits end before the score's well, which begins at x = 530, and the level with the bar under it.
constexpr float kGap = 10;
constexpr float kCreditsEnd = 520;
constexpr float kBarEnd = 460;
constexpr float kPictureSide = 145;
constexpr float kScoreAt = 680;
// The row's art draws the score's well 420 wide from x = 530, its ends rounded to half its height of 92, in a gold trim
// 0.11 of that height, and the score's art covers the well's right end. So the centred score may take twice its
// middle's distance from the trim where the rounded end meets the top and bottom of its capitals (0.7 of the gold
// font's size of 64; the outline around them is round at the corners), less the outline, 0.07 of the size, past
// either end of the text.
constexpr float kScoreWellTrim = 0.11f * 92;
constexpr float kScoreWellInnerRadius = 92 / 2.f - kScoreWellTrim;
constexpr float kGoldOutline = 0.07f * 64;
constexpr float kGoldHalfHeight = 0.7f * 64 / 2;
const float kScoreWellRim =
    530 + kScoreWellTrim + kScoreWellInnerRadius -
    std::sqrt(kScoreWellInnerRadius * kScoreWellInnerRadius - kGoldHalfHeight * kGoldHalfHeight);
const float kWidestScore = 2 * (kScoreAt - kScoreWellRim - kGoldOutline);
// Keeps the largest reward, five times the highest level's, clear of the rim of its well and of the coins at its end.
constexpr float kWidestReward = 300;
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
    addAt(*this, Label::bitmap(kGoldFont, formatMoney(seat.score)), {kScoreAt, middle})->setMaxWidth(kWidestScore);
    addAt(*this, Label::bitmap(kGoldFont, formatMoney(placeReward(place))), {1480, middle})->setMaxWidth(kWidestReward);
    return true;
}

void GameOverCell::addStanding(const PLAYER_INFO& seat) {
    addAt(*this, Sprite::fromFrame("Fast level Up_object_04.png"), {215, 127});
    const SpritePtr coin = addAt(*this, Sprite::fromFrame(kCoin), {215, 127}, 0.9f);
    // The result keeps the room's figures as they stood at the lock, unless the player's own has stopped at the largest
    // that the room can carry: that one would be wrong, so the row shows the player's credits.
    const bool isCutShort = seat.id == facebookId && seat.credit == std::numeric_limits<int>::max();
    const std::string credit = isCutShort ? Player::creditOf(seat) : Player::convertCredit(seat.credit);
    addAfter(Label::bitmap(kGoldFont, credit), coin->boundingBox().maxX(), 127, kCreditsScale, kCreditsEnd);

    addAt(*this, Sprite::fromFrame("Fast level Up_loading_02.png"), {350, 42});
    addAt(*this, ProgressBar::create(Sprite::fromFrame("Fast level Up_loading_01.png")), {350, 42})
        ->setPercentage(seat.xp);
    const float orbEnd = addOrb({215, 50}, 0.45f)->boundingBox().maxX();
    const LabelPtr word = addAfter(Label::bitmap(kLevelFont, "LEVEL"), orbEnd, 76, kLevelScale, kBarEnd);
    addAfter(Label::bitmap(kLevelFont, std::to_string(seat.level)), word->boundingBox().maxX(), 76, kLevelScale,
             kBarEnd)
        ->setColor(kYellow);
}

LabelPtr GameOverCell::addAfter(LabelPtr label, float leftEnd, float y, float scale, float rightEnd) {
    label->setAnchor({0, 0.5f});
    const float start = leftEnd + kGap;
    label->setMaxWidth((rightEnd - start) / scale);
    return addAt(*this, std::move(label), {start, y}, scale);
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

SpritePtr GameOverCell::addOrb(Vec2 at, float scale) {
    SpritePtr orb = addAt(*this, Sprite::fromFrame("return_bonus_orb1.png"), at, scale);
    orb->run(loopAnimation("ReturnBonusOrb", kOrbRestSeconds));
    return orb;
}
