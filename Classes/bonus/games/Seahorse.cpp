/*
 * Moves a seahorse between its place in the orbit and the player's finger through a small state
 * machine. follow steers the node while it swims or glides back and leaves it alone in the other
 * states. The node carries the position and the size that varies along the orbit, while body
 * carries the picture's own scale, tilt and opacity.
 */
#include "bonus/games/Seahorse.h"

#include <fmt/printf.h>

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/VyxOribitsMovement.h"
#include "core/Widgets.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kKinds = 3;
constexpr int kSwimmingFrames = 10;
constexpr int kGrowTag = 1;
constexpr float kSwallowSeconds = 0.2f;

}  // namespace

bool Seahorse::init(float pictureScale) {
    bodyScale = pictureScale;
    const std::string pattern = fmt::format("seahorze{}_%d", randomRounded(kKinds - 1) + 1);
    body = addAt(*this, Sprite::fromFrame(fmt::sprintf(pattern, 1)), {}, bodyScale);
    body->run(repeatForever(animate(createFrameAnimation(pattern, 0, kSwimmingFrames, 1.8f))));
    setContentSize(body->boundingBox().size);
    return true;
}

void Seahorse::follow(const _particle& place) {
    Vec2 target(place.screenX, place.screenY);
    // An eaten one returns while its place is beyond the window's edge, so that it isn't seen to
    // appear; feedTo left the body transparent.
    if (state == State::Eaten && isOutOfSight(target)) {
        state = State::Swimming;
        body->setOpacity(kOpaque);
    }
    if (state == State::LetGo && position().distanceTo(target) < contentSize().width / 2) state = State::Swimming;

    if (state == State::LetGo) {
        // Covers a quarter of the gap on each call, so 100 units shrink to 75 and then 56.25; the
        // test above ends the glide.
        target = position() + (target - position()) / 4;
    } else if (state != State::Swimming) {
        return;
    }
    setPosition(target);

    const bool headsLeft = place.screenX < place.lastScreenX;
    if (headsLeft) body->setRotation(static_cast<float>(-33 * place.y));
    // A y of 0 gives 0.95, and 3.22 or -3.22 gives 1.95. The negative x scale below mirrors the
    // picture when it swims right.
    const auto size = static_cast<float>(std::abs(place.y / 3.22) + 0.95);
    setScale(headsLeft ? size : -size, size);
}

bool Seahorse::isOutOfSight(Vec2 point) const {
    const float x = parent()->convertToWorld(point).x;
    const Size size = body->boundingBox().size;
    return x < -size.width / 2 || x > winSize.width + size.height / 2;
}

bool Seahorse::canBeGrabbedAt(Vec2 point) const {
    const Size size = boundingBox().size;
    return !isEaten() && Rect(position() - size.center(), size).contains(point);
}

void Seahorse::grab() {
    state = State::Held;
    setZOrder(zOrder() + 1);
    body->setRotation(0);
    playEffect(Sound::SeahorseTake);
}

void Seahorse::dragTo(Vec2 point) {
    setPosition(point);
    // Moves come in quick succession, and the tag keeps a second growth from starting while one is
    // under way.
    if (!body->isRunningAction(kGrowTag)) body->run(scaleTo(0.2f, 1.2f * bodyScale), kGrowTag);
}

void Seahorse::letGo() {
    state = State::LetGo;
    setZOrder(zOrder() - 1);
    playEffect(Sound::SeahorseLetGo);
}

void Seahorse::feedTo(Vec2 mouth, std::function<void()> then) {
    state = State::Fed;
    body->run(fadeOut(kSwallowSeconds));
    // Eaten is set before `then` runs, because the payout that it starts ends with a check of
    // isEaten.
    run(sequence(spawn(scaleBy(kSwallowSeconds, 0.01f), moveTo(kSwallowSeconds, mouth)), delay(0.5f),
                 call([this] { state = State::Eaten; }), call(std::move(then))));
}

void Seahorse::escape() {
    // From here follow glides it back and resets the node's scale, which feedTo shrank.
    state = State::LetGo;
    body->run(fadeIn(kSwallowSeconds));
}
