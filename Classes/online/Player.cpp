#include "online/Player.h"

#include "core/GameData.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "online/Portrait.h"

using namespace engine;

namespace {

constexpr float kPictureSide = 90;
// The figures of a seat are drawn as small as they can be read in the smallest window: the credits in a narrow face
// and to the right of the coin, the level beside its word.
constexpr float kValueWidth = 100;
constexpr float kLevelScale = 0.75f;
constexpr float kLevelWidth = 64;

}  // namespace

std::shared_ptr<Player> Player::createPlayer() {
    return createNode<Player>();
}

bool Player::init() {
    setFrame("contact_01.png");
    // The pictures come before the figures, which keeps the switches between textures few.
    progressBar = addAt(*this, ProgressBar::create(Sprite::fromFrame("contact_02.png")), {214, 54});
    addAt(*this, Sprite::fromFrame("WinMostCredits_coin_01.png"), {143, 115}, 0.45f);
    picture = addAt(*this, Sprite::fromFile("loading.png"), {73, 83});
    picture->run(repeatForever(rotateBy(1, 360)));
    valueLabel = addAt(*this, Label::bitmap("fonts/SeatFigures.fnt", "0"), {217, 110}, 1.1f);
    valueLabel->setMaxWidth(kValueWidth);
    levelLabel = addAt(*this, Label::bitmap("fonts/CreditsOver_FreeBonusTimer.fnt", "0"), {226, 75}, kLevelScale);
    levelLabel->setAnchor({0, 0.5f});
    levelLabel->setMaxWidth(kLevelWidth);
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
