/*
 * Sends coins one by one from a point to a target, each on a slightly different curve. `init`
 * draws one course for the whole stream, shifts its control points for each coin and gives the
 * coin two parallel action sequences, one for fading and sound, one for movement. The coins are
 * children of the stream, so it has to outlive their flights.
 */
#include "core/CoinStream.h"

#include "core/Audio.h"
#include "core/CoinRain.h"
#include "core/Preload.h"
#include "core/Random.h"
#include "core/Screen.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kUsualSpeed = 400;
constexpr float kJingleChance = 0.4f;

float chance() {
    return static_cast<float>(randomUnit());
}

/// The two control points of a curve.
struct Bend {
    Vec2 first;
    Vec2 second;
};

Bend bendBetween(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const Vec2 play{std::abs(way.x) * 0.25f, std::abs(way.y) * 0.05f};
    return {from + way * 0.25f + Vec2{play.x * (0.5f - chance()), -play.y * chance()},
            from + way * 0.75f + Vec2{play.x * (0.5f - chance()), -play.y * (0.5f - chance())}};
}

Bend jittered(Bend bend, float coinHeight) {
    return {bend.first + Vec2{2 - chance(), 2 - chance()} * coinHeight,
            bend.second + Vec2{2 - chance(), -2 * chance()} * coinHeight};
}

}  // namespace

std::shared_ptr<CoinStream> CoinStream::streamWithNum(int count, Vec2 from, Vec2 to, double speed, bool withSound) {
    return createNode<CoinStream>(count, from, to, speed, withSound);
}

bool CoinStream::init(int count, Vec2 from, Vec2 to, double speed, bool withSound) {
    const float fade = speed == 0 ? 0.2f : 0.03f;
    float flight = from.distanceTo(to) / (speed == 0 ? kUsualSpeed * fScaleN : static_cast<float>(speed));
    if (flight < 0.5f) flight *= 2;
    // A 2 second flight with 10 coins starts them 0.2 seconds apart, the last at 1.8. The `max`
    // avoids a division by zero when `count` is 0.
    const float gap = flight / static_cast<float>(std::max(count, 1));
    const Bend course = bendBetween(from, to);
    const Action soundMoney = withSound ? call([] { playEffect(Sound::PayoutMoney); }) : Action();

    after(0.2f, playCoinJingle);
    for (int index = 0; index < count; ++index) {
        const SpritePtr coin = addAt(*this, makeTurningCoin(sideRandom() % kCoinKinds + 1), from, fScaleN * 0.7f);
        const Bend path = jittered(course, coin->contentSize().height);
        const Action wait = delay(gap * static_cast<float>(index));
        coin->setOpacity(0);
        // For a flight longer than two fades, the steps after `wait` add up to `flight`, so the
        // coin has faded out just as its curve ends.
        coin->run(sequence(wait, fadeIn(fade), delay(flight - 2 * fade), soundMoney, fadeOut(fade)));
        coin->run(sequence(wait, bezierTo(flight, path.first, path.second, to), removeSelf()));
        if (chance() < kJingleChance) after(0.5f + 0.4f * chance(), playCoinJingle);
    }
    // In the example of 10 coins the last one lands at 3.8 seconds and the stream goes at 4.4;
    // leaving sooner would take flying coins with it.
    run(sequence(delay(2 * gap + 2 * flight), removeSelf()));
    return true;
}
