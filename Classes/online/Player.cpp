#include "online/Player.h"

#include "core/GameData.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "online/Portrait.h"

using namespace engine;

namespace {

constexpr float kPictureSide = 90;
// The figures of a seat are drawn as small as they can be read in the smallest window, in a narrow face: the credits
// after the coin, the level after its word. Each begins a small gap from what stands to its left, past the portrait's
// frame, which ends at x = 126, and ends as far from the rim, which begins at x = 273; their outlines reach a little
// further than their letters.
constexpr engine::Vec2 kCoin{141, 115};
constexpr float kCoinScale = 0.34f;
constexpr engine::Vec2 kCredits{160, 110};
constexpr engine::Vec2 kLevel{212.5f, 75};
constexpr float kLevelScale = 0.875f;
constexpr float kFiguresEnd = 265;

}  // namespace

std::shared_ptr<Player> Player::createPlayer() {
    return createNode<Player>();
}

bool Player::init() {
    setFrame("contact_01.png");
    // The pictures come before the figures, which keeps the switches between textures few.
    progressBar = addAt(*this, ProgressBar::create(Sprite::fromFrame("contact_02.png")), {214, 54});
    addAt(*this, Sprite::fromFrame("WinMostCredits_coin_01.png"), kCoin, kCoinScale);
    picture = addAt(*this, Sprite::fromFile("loading.png"), {73, 83});
    picture->run(repeatForever(rotateBy(1, 360)));
    valueLabel = addAt(*this, Label::bitmap("fonts/SeatFigures.fnt", "0"), kCredits);
    valueLabel->setAnchor({0, 0.5f});
    valueLabel->setMaxWidth(kFiguresEnd - kCredits.x);
    levelLabel = addAt(*this, Label::bitmap("fonts/SeatFigures.fnt", "0"), kLevel, kLevelScale);
    levelLabel->setAnchor({0, 0.5f});
    levelLabel->setMaxWidth((kFiguresEnd - kLevel.x) / kLevelScale);
    return true;
}

std::string Player::convertCredit(double value) {
    struct Unit {
        float size;
        char letter;
    };
    // In single precision, so that a figure just below the next unit reads 1000.0 of the smaller one.
    for (const auto [size, letter] : {Unit{1e9f, 'b'}, Unit{1e6f, 'm'}, Unit{1e3f, 'k'}}) {
        if (value >= size) return fmt::format("{:.1f}{}", static_cast<float>(value) / size, letter);
    }
    return std::to_string(static_cast<long long>(value));
}

std::string Player::creditOf(const PLAYER_INFO& seat) {
    return convertCredit(seat.id == facebookId ? _cData->z_value : seat.credit);
}

void Player::setLevel(int level) {
    seat.level = level;
    levelLabel->setText(std::to_string(level));
}

void Player::setXp(int percent) {
    seat.xp = static_cast<float>(percent);
    progressBar->setPercentage(seat.xp);
}

void Player::setCredit(int credit) {
    seat.credit = credit;
    if (gameMode == TourneyMode::Casual) valueLabel->setText(creditOf(seat));
}

void Player::setScore(int score) {
    seat.score = score;
    if (gameMode != TourneyMode::Casual) valueLabel->setText(convertCredit(score));
}

void Player::setPhoto(std::string source) {
    seat.photo = std::move(source);
    picture->stopAllActions();
    picture->setRotation(0);
    const bool lacksFrame = seat.isComputer() && !frameCache().has(seat.photo);
    picture->setFrame((lacksFrame ? guestPortrait() : seatPortrait(seat.photo))->frame());
    fitInto(*picture, kPictureSide);
}
