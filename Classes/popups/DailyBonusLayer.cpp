/*
 * Runs the calendar screen: it asks BonusCalendar which state each day is in, has DailyRewards
 * price and pay the days, and tells the pads what to show. The order in init matters, because the
 * pads are spaced by the board's width and the calendar must be brought up to date before they
 * read it. A one-second timer drives the countdown and the change of day, while the per-frame
 * update hides pads outside the frame. While the tutorial is up, scrolling, closing and the change
 * of day are all held back.
 */
#include "popups/DailyBonusLayer.h"

#include "core/Audio.h"
#include "core/BonusCalendar.h"
#include "core/Tutorial.h"
#include "popups/CalendarPad.h"
#include "popups/CalendarTutorial.h"
#include "popups/DailyRewards.h"
#include "popups/Pieces.h"

using namespace engine;
using namespace popup;
using BonusCalendar::DayState;

namespace {

// Fractions of the board's size.
constexpr float kPadPitch = 0.185f;
constexpr float kFocusX = 0.505f;
constexpr float kLastPadX = 0.875f;
constexpr float kRowY = 0.615f;

/// The width of the board's frame, under which the row disappears.
constexpr float kFrameWidth = 28;
constexpr float kCollectSeconds = 2;

}  // namespace

ScenePtr DailyBonusLayer::scene() {
    return Scene::of(createNode<DailyBonusLayer>());
}

bool DailyBonusLayer::init() {
    buildBoard();
    BonusCalendar::advance();
    addBonusPad();
    schedule("collectTimer", 1, [this] { collectTimer(); });
    scheduleUpdate();

    if (tutorStep() == TutorStep::CollectDailyBonus || tutorStep() == TutorStep::DailyBonusCollected) startTutorial();
    // The row must stand still in the tutorial, because today's pad has been placed on the board
    // apart from it.
    setTouchEnabled(!tutorial);
    return true;
}

void DailyBonusLayer::buildBoard() {
    addChild(stretchedOverWindow(Sprite::fromFile("background.jpg")));
    board = addAt(*this, Sprite::fromFile("bonus_pad.png"), winSize.center());
    // The board is a little wider than a 4:3 window at the usual scale.
    board->setScale(std::min(fScaleN, winSize.width / board->contentSize().width));
    addLooping(*board, "return_bonus_top_1.png", "ReturnBonusTop", {459, 515});
    addLabel(*board, kGoldFont, "RETURN BONUS", {484, 566}, 0.75f);
    addAt(*board, makeCloseSpot([this] { backAction(); }), {938, 594}, 1, 1);

    const auto opening = ColorLayer::create(kWhite);
    opening->setContentSize({board->contentSize().width - 2 * kFrameWidth, board->contentSize().height});
    opening->setPositionX(kFrameWidth);
    // The row is inside the clipping node and so under the board's scale, which is why its
    // positions are worked out from the board's unscaled size.
    row = board->addChild(ClippingNode::create(opening))->addChild(Node::create());
}

// Builds the row from scratch, both on opening and when the calendar has jumped by more than a
// day. That is why it first stops a running scroll, which would pull the row off its new place,
// and clears the old pads.
void DailyBonusLayer::addBonusPad() {
    if (BonusCalendar::today() >= kCalendarDays) BonusCalendar::restart();
    dayIndex = BonusCalendar::today();

    const int focus = BonusCalendar::stateOf(dayIndex) == DayState::Ready ? dayIndex : dayIndex + 1;
    // Puts the focused pad just right of the board's middle. On a board 1000 wide the pitch is
    // 185, so focus 3 gives 505 - 555 = -50, and pad 3, at 555 in the row, lands on 505.
    rowStartX = kFocusX * board->contentSize().width - static_cast<float>(focus) * padPitch();
    row->stopAllActions();
    row->setPosition(rowStartX, kRowY * board->contentSize().height);

    row->removeAllChildren();
    pads.clear();
    addFrame(*row, "bonus_welcome.png", {-1.54f * padPitch(), -90});
    for (int day = 0; day < kCalendarDays; ++day) {
        pads.push_back(addAt(*row, createNode<CalendarPad>(day), {static_cast<float>(day) * padPitch(), 0}));
        showDay(day);
    }
    hidePadsOutOfSight();
}

// The show call comes first in each case, since it replaces the card that the glow, button and
// countdown are added to. Earlier days still ready get a button too, but no glow.
void DailyBonusLayer::showDay(int day) {
    CalendarPad& pad = *pads[day];
    const bool highlighted = day == dayIndex || day == dayIndex + 1;
    switch (BonusCalendar::stateOf(day)) {
        case DayState::Collected: pad.showCollected(DailyRewards::paymentOf(day)); break;
        case DayState::Ready:
            pad.showPrize(DailyRewards::amountOf(day), highlighted);
            if (day == dayIndex) pad.addGlow();
            offerDay(day);
            break;
        case DayState::Locked:
            pad.showPrize(DailyRewards::amountOf(day), highlighted);
            if (BonusCalendar::stateOf(day - 1) == DayState::Collected) pad.addGlow();
            if (day == dayIndex + 1) pad.setCountdown(BonusCalendar::secondsLeft());
            break;
    }
}

void DailyBonusLayer::offerDay(int day) {
    pads[day]->addCollectButton([this, day] { onBonusCollect(day); });
}

void DailyBonusLayer::startTutorial() {
    // The veil is a child of the scaled board, so the inverse scale brings it back to window size.
    addAt(*board, makeVeil(), board->contentSize().center(), 1 / board->scaleX(), 1);
    const std::shared_ptr<CalendarPad>& today = pads[dayIndex];
    // Today's pad goes above the veil, so that it stays bright. Adding the row's position turns
    // its place in the row into the same place on the board.
    addAt(*board, today, row->position() + today->position(), 1, 2);

    tutorial = addChild(createNode<CalendarTutorial>());
    // A player who quit after collecting comes back to no ready day, and goes on from there.
    if (tutorStep() == TutorStep::CollectDailyBonus && BonusCalendar::stateOf(dayIndex) == DayState::Ready) {
        tutorial->askToCollect();
    } else {
        tutorial->sendToMap();
    }
}

void DailyBonusLayer::collectTimer() {
    CalendarPad* tomorrow = padAt(dayIndex + 1);
    if (!tomorrow) return;
    if (BonusCalendar::secondsLeft() <= 0 && !tutorial) return beginNextDay();
    // Only a locked day gets the countdown; on a ready one it would be written over the collect
    // button.
    if (BonusCalendar::stateOf(dayIndex + 1) == DayState::Locked) tomorrow->setCountdown(BonusCalendar::secondsLeft());
}

void DailyBonusLayer::beginNextDay() {
    BonusCalendar::advance();
    // After a long sleep of the device the cycle has started over.
    if (BonusCalendar::today() != dayIndex + 1) return addBonusPad();

    // The pad already shows its highlighted prize from when it was tomorrow, so it needs just the
    // button in place of the countdown. With dayIndex 4, day 5 becomes collectable and day 6 is
    // redrawn as the new tomorrow.
    offerDay(++dayIndex);
    if (CalendarPad* tomorrow = padAt(dayIndex + 1)) {
        tomorrow->showPrize(DailyRewards::amountOf(dayIndex + 1), true);
        tomorrow->setCountdown(BonusCalendar::secondsLeft());
    }
}

void DailyBonusLayer::onBonusCollect(int day) {
    if (!DailyRewards::collect(day)) return;
    playEffect(Sound::FreeBonusTake);
    playEffect(Sound::Bonus);
    pads[day]->startSmoke();
    // The payment is already made and saved here; only the change of card waits for the smoke.
    pads[day]->after(kCollectSeconds, [this, day] { removeParticle(day); });
    if (tutorial) tutorial->cancelHint();
}

void DailyBonusLayer::removeParticle(int day) {
    pads[day]->showCollected(DailyRewards::paymentOf(day));
    if (CalendarPad* next = padAt(day + 1)) next->addGlow();
    if (tutorial && tutorStep() == TutorStep::CollectDailyBonus) tutorial->sendToMap();
}

void DailyBonusLayer::backAction() {
    playEffect(Sound::ButtonTap);
    if (tutorial) return;
    DailyRewards::collectLeftovers();
    director().popScene();
}

CalendarPad* DailyBonusLayer::padAt(int day) const {
    return day < std::ssize(pads) ? pads[day].get() : nullptr;
}

float DailyBonusLayer::padPitch() const {
    return kPadPitch * board->contentSize().width;
}

float DailyBonusLayer::clampRow(float x) const {
    const float atLastDay = kLastPadX * board->contentSize().width - (kCalendarDays - 1) * padPitch();
    // When the row rests on one of the last days, its rest lies further left than atLastDay. On a
    // board 1000 wide, focus 28 rests at -4675 against -4490. The inner min keeps the bounds in
    // the order that std::clamp requires, and the row then stays put.
    return std::clamp(x, std::min(atLastDay, rowStartX), rowStartX);
}

void DailyBonusLayer::hidePadsOutOfSight() {
    for (const NodePtr& pad : row->children()) {
        const float reach = pad->contentSize().width / 2;
        const float x = row->position().x + pad->position().x;
        pad->setVisible(x > kFrameWidth - reach && x < board->contentSize().width - kFrameWidth + reach);
    }
}

bool DailyBonusLayer::onTouchBegan(const Touch&) {
    // Stops a row that is still gliding to its step, so that it doesn't work against the finger.
    row->stopAllActions();
    return true;
}

void DailyBonusLayer::onTouchMoved(const Touch& touch) {
    row->setPositionX(clampRow(row->position().x + touch.delta().x));
}

void DailyBonusLayer::onTouchEnded(const Touch& touch) {
    // A row that stands on a whole step, give or take rounding, stays there.
    constexpr float kSlack = 0.001f;
    const float steps = (rowStartX - row->position().x) / padPitch();
    const bool wentLeft = touch.location.x < touch.startLocation.x;
    // The row settles on the next step in the direction of the drag, however short the drag. With
    // a pitch of 185 and 120 travelled, steps is about 0.65: a leftward drag goes on to 1, a
    // rightward one returns to 0. A tap without movement counts as rightward.
    const float wholeSteps = wentLeft ? std::ceil(steps - kSlack) : std::floor(steps + kSlack);
    row->run(easeSineInOut(moveTo(0.5f, {clampRow(rowStartX - wholeSteps * padPitch()), row->position().y})));
}
