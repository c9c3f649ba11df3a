/*
 * Builds a row of location figures and turns touches into sideways moves of the whole layer. A
 * touch runs through onTouchBegan, onTouchMoved and onTouchEnded, which share dragged and
 * buttonTookTouch with the button callbacks to tell a drag, a button press and a plain tap apart.
 * When the touch ends, a figure is chosen and passed to glideTo, while highlight keeps the look of
 * the figures in step with the position. init must come first, because the touch methods need
 * characters to hold at least one figure.
 */
#include "world/LocationStrip.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

/// From one figure to the next, as a share of the window's width.
constexpr float kSpacing = 0.4f;
constexpr float kCourseHeight = 0.31f;
/// A touch that moves less is a tap.
constexpr float kTapSlack = 10;
constexpr float kGlideWindowsPerSecond = 0.5f;

void scaleToStrip(Node& node) {
    // The lower bound of 1 keeps a node without a height from causing a division by zero.
    node.setScale(0.8f * winSize.height / std::max(node.contentSize().height, 1.f));
}

}  // namespace

bool LocationStrip::init(Handlers newHandlers) {
    handlers = std::move(newHandlers);
    setTouchEnabled(true);
    // A locked figure is one large button, and must still be a place to drag by.
    setSharesTouchesWithItems(true);

    idolItem = addChild(makeButton("idol_01.png", [this] {
        buttonTookTouch = true;
        if (!dragged) handlers.onIdol();
    }));
    scaleToStrip(*idolItem);
    idolItem->setPosition(0.16f * winSize.width, idolItem->boundingBox().size.height / 2);

    addFigures();

    const SpritePtr boat = addChild(Sprite::fromFile("boat.png"));
    scaleToStrip(*boat);
    const Size boatSize = boat->boundingBox().size;
    // The boat's right edge lands 0.4 of the window's width beyond the right edge of the last
    // figure.
    boat->setPosition(characters.back()->boundingBox().maxX() + kSpacing * winSize.width - boatSize.width / 2,
                      boatSize.height / 2);
    highlight();
    return true;
}

void LocationStrip::addFigures() {
    const auto choose = [this](Character& figure, Character::Choice choice) {
        buttonTookTouch = true;
        if (!dragged) handlers.onChoice(figure, choice);
    };
    for (int location = 0; location < kLocationCount; ++location) {
        const auto status =
            _cData->locationsUnlocked[location] ? Character::Status::Playable : Character::Status::Locked;
        const auto figure = characters.emplace_back(Character::createCharacter(status, location + 1, choose));
        // The first figure stands at 0.5, so a strip at x = 0 has it in the middle; the second
        // stands at 0.9 and the third at 1.3.
        const float across = 0.5f + kSpacing * static_cast<float>(location);
        scaleToStrip(*addAt(*this, figure, winSize.at(across, 0.48f)));
        addAt(*this, Sprite::fromFrame("sea_course.png"), winSize.at(across + kSpacing / 2, kCourseHeight),
              figure->scaleX(), -1);
    }
}

void LocationStrip::setButtonsEnabled(bool enabled) {
    idolItem->setEnabled(enabled);
    for (const auto& figure : characters) figure->setButtonsEnabled(enabled);
}

bool LocationStrip::onTouchBegan(const Touch&) {
    // Cleared before the refusal below, or a button pressed while dragging is forbidden would
    // still be blocked by an earlier drag.
    dragged = buttonTookTouch = false;
    if (!handlers.mayDrag()) return false;
    // This also drops the onMotion(false) that waits at the end of an interrupted glide.
    stopAllActions();
    return true;
}

void LocationStrip::onTouchMoved(const Touch& touch) {
    // With the last figure at 1.3 window widths the strip may go down to -0.8, which puts that
    // figure in the middle; the upper limit 0 does the same for the first.
    const float leftmost = winSize.width / 2 - characters.back()->position().x;
    setPositionX(std::clamp(position().x + touch.delta().x, leftmost, 0.f));
    highlight();
    // Measured from where the touch began, so a slow drag counts too. Once set, dragged stays set
    // even if the finger returns.
    if (touch.location.distanceTo(touch.startLocation) < kTapSlack) return;
    dragged = true;
    handlers.onMotion(true);
}

void LocationStrip::onTouchEnded(const Touch& touch) {
    if (dragged || buttonTookTouch) return glideTo(nearestFigure());
    const auto tapped = std::ranges::find_if(
        characters, [&](const auto& figure) { return figure->containsWorldPoint(touch.location); });
    if (tapped != characters.end()) return glideTo(**tapped);
    // The touch may have stopped a glide half way.
    if (std::abs(offsetOf(nearestFigure())) >= 1) return glideTo(nearestFigure());
    handlers.onMotion(true);
}

float LocationStrip::offsetOf(const Character& figure) const {
    return winSize.width / 2 - figure.position().x - position().x;
}

const Character& LocationStrip::nearestFigure() const {
    return **std::ranges::min_element(characters, {},
                                      [this](const auto& figure) { return std::abs(offsetOf(*figure)); });
}

void LocationStrip::glideTo(const Character& figure) {
    const float offset = offsetOf(figure);
    // A neighbour 0.4 of the window away takes 0.4 / 0.5 = 0.8 seconds.
    const float seconds = std::abs(offset) / (kGlideWindowsPerSecond * winSize.width);
    if (std::abs(offset) >= kTapSlack) handlers.onMotion(true);
    // The new move is relative, so a glide still running would add to it and miss the figure.
    stopAllActions();
    run(sequence(spawn(moveBy(seconds, {offset, 0}), tween(seconds, [this](float) { highlight(); })),
                 call([this] { handlers.onMotion(false); })));
}

void LocationStrip::highlight() {
    for (const auto& figure : characters) {
        // A figure 300 wide counts as central while its middle is within 60 of the window's
        // middle.
        const bool central = std::abs(offsetOf(*figure)) <= 0.2f * figure->boundingBox().size.width;
        central ? figure->setActive() : figure->setInActive();
        // In a narrow window its buttons reach over the neighbours.
        if (figure->zOrder() != int{central}) figure->setZOrder(central);
    }
}
