#include "online/Player.h"

#include "core/Widgets.h"
#include "engine/Engine.h"
#include "online/Portrait.h"

using namespace engine;

namespace {

constexpr float kPictureSide = 90;
constexpr float kValueWidth = 92;

}  // namespace

std::shared_ptr<Player> Player::createPlayer() {
    return createNode<Player>();
}

bool Player::init() {
    setFrame("contact_01.png");
    // The pictures come before the figures, which keeps the switches between textures few.
    progressBar = addAt(*this, ProgressBar::create(Sprite::fromFrame("contact_02.png")), {214, 54});
    addAt(*this, Sprite::fromFrame("WinMostCredits_coin_01.png"), {150, 115}, 0.5f);
    picture = addAt(*this, Sprite::fromFile("loading.png"), {73, 83});
    picture->run(repeatForever(rotateBy(1, 360)));
    valueLabel = addAt(*this, Label::bitmap("fonts/new_scroll_font.fnt", "0"), {219, 110}, 1.1f);
    valueLabel->setMaxWidth(kValueWidth);
    levelLabel = addAt(*this, Label::bitmap("fonts/CreditsOver_FreeBonusTimer.fnt", "0"), {240, 75}, 0.5f);
    return true;
}

std::string Player::convertCredit(int value) {
    struct Unit {
        int size;
        char letter;
    };
    for (const auto [size, letter] : {Unit{1'000'000'000, 'b'}, Unit{1'000'000, 'm'}, Unit{1'000, 'k'}}) {
        if (value >= size) return fmt::format("{:.1f}{}", static_cast<float>(value) / static_cast<float>(size), letter);
    }
    return std::to_string(value);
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
    if (gameMode == TourneyMode::Casual) valueLabel->setText(convertCredit(credit));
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
