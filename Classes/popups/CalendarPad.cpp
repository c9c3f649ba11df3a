/*
 * Draws one calendar day as a mascot with a card hung beneath it, and leaves every decision about
 * that day to its caller. A show call builds a new card through newDie; the glow, countdown,
 * collect button and smoke are then hung on that card as its children. A show call therefore has
 * to come first, since init makes no card and the additions use it without a check. Replacing the
 * card is also how the additions are cleared.
 */
#include "popups/CalendarPad.h"

#include "core/Effects.h"
#include "core/Tables.h"
#include "popups/DailyRewards.h"
#include "popups/Pieces.h"

using namespace engine;
using namespace popup;

namespace {

constexpr const char* kAmountFont = "fonts/PinkDark.fnt";
// The least at which a caption reads in the smallest window.
constexpr float kCaptionScale = 0.26f;
constexpr float kFigureScale = 0.4f;
constexpr float kIconRestSeconds = 3;
/// Beside a collected day's amount, where other days have their coins.
constexpr float kSmallOrbScale = 0.5f;
// Every fifth day's orb carries "x2" and "XP", at the least size that reads in the smallest window.
constexpr float kOrbWordScale = 0.36f;
constexpr float kOrbWordRise = 0.2f;

// Distances from the card's top.
constexpr float kDayNumberDrop = 30;
constexpr float kIconDrop = 153;
/// The height of the countdown and of the collect button.
constexpr float kFootY = 45;

std::string wholeText(double amount) {
    return fmt::format("{:.0f}", amount);
}

}  // namespace

bool CalendarPad::init(int dayIndex) {
    day = dayIndex;
    // Two neighbouring days share a mascot: days 0 and 1 give picture 1, days 2 and 3 picture 2,
    // and day 29 picture 15.
    setFrame(fmt::format("bonus_character{}.png", day / 2 + 1));
    addFrame(*this, "bonus_day.png", contentSize().at(0.48f, 0.1f), 1, 1);
    return true;
}

Vec2 CalendarPad::belowTop(float distance) const {
    return die->contentSize().at(0.5f, 1) - Vec2(0, distance);
}

// Removing the old card takes its children with it, so the pointers to the glow and the countdown
// are dropped here as well. Left set, they would make addGlow skip the new card and setCountdown
// write to a label that is no longer on show.
void CalendarPad::newDie(std::string_view frame) {
    if (die) die->removeFromParent();
    glow = nullptr;
    countdown = nullptr;
    die = addFrame(*this, frame, contentSize().at(0.48f, 0.1f));
    // Anchored at its top edge, the card hangs down from the plinth whatever the height of its
    // picture.
    die->setAnchor({0.5f, 1});
    addLabel(*die, kGoldFont, std::to_string(day + 1), belowTop(kDayNumberDrop), kFigureScale, 1);
}

void CalendarPad::showPrize(double amount, bool highlighted) {
    newDie(highlighted ? "Daily bonus_die_02.png" : "Daily bonus_die_03.png");
    addLooping(*die, "return_bonus_level1.png", "ReturnBonusLevel", belowTop(kDayNumberDrop));
    addLabel(*die, kWhiteFont, "CREDITS:", belowTop(67), kCaptionScale);
    fitWidth(*addLabel(*die, kAmountFont, wholeText(amount), belowTop(91), kFigureScale), 140);
    // Every fifth day pays its smaller amount under an orb rather than coins.
    if (DailyRewards::isOrbDay(day)) {
        const SpritePtr orb = addLooping(*die, "Daily bonus_icon_02.png", "ReturnBonusOrb", belowTop(kIconDrop), 0.5f,
                                         0, kIconRestSeconds);
        labelOrb(orb->position(), orb->boundingBox().size.height);
    } else {
        addLooping(*die, "Daily bonus_icon_01.png", "ReturnBonusCredit", belowTop(kIconDrop), 1, 0, kIconRestSeconds);
    }
}

void CalendarPad::showCollected(const BonusCalendar::Payment& paid) {
    newDie("Daily bonus_die_01.png");
    addBreakdown(paid);
}

// The rows give the base amount and the two factors that multiply it. The total is the amount as
// it was paid, friends' gifts included, so it can be more than the product of the rows. The base
// is read from the table by day, and at() throws for a day outside it.
void CalendarPad::addBreakdown(const BonusCalendar::Payment& paid) {
    const float height = die->contentSize().height;
    const auto addRow = [&](const char* caption, const std::string& figure, float up) {
        addLabel(*die, kWhiteFont, caption, {46, up * height}, kCaptionScale);
        fitWidth(*addLabel(*die, kWhiteFont, figure, {125, (up + 0.005f) * height}, kFigureScale), 64);
    };
    addRow("  BASE: ", std::to_string(dailyBonusBaseAmounts.at(day)), 0.67f);
    addRow(" LEVEL: ", fmt::format("x{:.2f}", paid.levelFactor), 0.56f);
    addRow("FRIENDS:", fmt::format("x{:.2f}", paid.friendsFactor), 0.45f);

    addLabel(*die, "fonts/GreenLight.fnt", "CREDITS:", {62, 0.32f * height}, kCaptionScale);
    fitWidth(*addLabel(*die, kWhiteFont, wholeText(paid.amount), {62, 0.22f * height}, kFigureScale), 84);
    if (DailyRewards::isOrbDay(day)) {
        const SpritePtr orb =
            addLooping(*die, "orb_effect_1.png", "ReturnBonusOrb", {130, 61}, kSmallOrbScale, 0, kIconRestSeconds);
        labelOrb(orb->position(), orb->boundingBox().size.height);
    } else {
        addLooping(*die, "Daily bonus_coins_01.png", "ReturnBonusCoin", {130, 61}, 1, 0, kIconRestSeconds);
    }
}

// The words are children of the card, not of the orb, and stand one level above it. For an orb 100
// high they sit 20 above and 20 below its centre.
void CalendarPad::labelOrb(Vec2 centre, float height) {
    addLabel(*die, kAmountFont, "x2", centre + Vec2(0, kOrbWordRise * height), kOrbWordScale, 1);
    addLabel(*die, kGoldFont, "XP", centre - Vec2(0, kOrbWordRise * height), kOrbWordScale, 1);
}

void CalendarPad::addGlow() {
    // Callers may ask again for a card that already glows, as happens when the day before it is
    // collected; a second glow is not stacked on the first.
    if (glow) return;
    glow = addLooping(*die, "return_bonus_glow1.png", "ReturnBonusGlow", die->contentSize().at(0.5f, 0.7f), 1, -1);
}

void CalendarPad::addCollectButton(MenuItem::Callback onCollect) {
    if (countdown) std::exchange(countdown, nullptr)->removeFromParent();

    // The whole card takes the tap.
    const Size card = die->contentSize();
    const MenuItemPtr button = addAt(*die, makeHotSpot("Daily bonus_die_02.png", card, {}), card.center(), 1, 1);
    const SpritePtr face = addFrame(*button, "Daily bonus_collect.png", {card.width / 2, kFootY});
    addLabel(*face, kWhiteFont, "COLLECT", face->contentSize().at(0.5f, 0.53f), 0.36f);
    face->run(throb(1.06f, 1, 0.5f));
    // The action is set after the button exists because it needs the button itself. It holds a
    // plain pointer, since a shared one would have the button own itself and never be freed.
    // Hiding the button, rather than removing it, keeps the running callback alive and stops a
    // second tap.
    button->setAction([item = button.get(), onCollect = std::move(onCollect)] {
        item->setVisible(false);
        onCollect();
    });
}

void CalendarPad::setCountdown(int secondsLeft) {
    if (!countdown) countdown = addLabel(*die, kWhiteFont, "", {die->contentSize().width / 2, kFootY}, 0.36f, 1);
    // Time that has run out reads 00:00:00 instead of going negative. For example, 45296 seconds
    // give 12 hours, 34 minutes and 56 seconds.
    const int left = std::max(secondsLeft, 0);
    countdown->setText(fmt::format("{:02}:{:02}:{:02}", left / 3600 % 24, left / 60 % 60, left % 60));
}

void CalendarPad::startSmoke() {
    addAt(*die, createParticleAt("Particles/GreenBonusSmoke.plist"), die->contentSize().center(), 1, 2);
}
