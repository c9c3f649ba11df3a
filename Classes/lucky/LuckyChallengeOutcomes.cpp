// The two faces of a round: the medal of a win and the frog of a loss.

#include <fmt/printf.h>

#include "core/Audio.h"
#include "core/Effects.h"
#include "core/Widgets.h"
#include "engine/Engine.h"
#include "lucky/LuckyChallenge.h"

using namespace engine;

namespace {

// Above `kEffectZ`, so that medal and frog cover what flies up at the tap.
constexpr int kOutcomeZ = 4;
constexpr int kFrontMedalZ = 99;
/// How far right of the panel's centre the sum stands, in panel widths.
constexpr float kSumOffset = 0.315f;
// The medal and its trail share this time, so that they arrive together.
constexpr float kFlightSeconds = 1;

/// It shrinks to nothing on the way.
Action flight(Vec2 start, Vec2 end) {
    // The medal comes here already turned over, with a negative horizontal scale. Ending at -0.01
    // keeps that sign, so it shrinks without turning back.
    return spawn(windingFlight(kFlightSeconds, start, end), scaleTo(kFlightSeconds, -0.01f, 0.01f));
}

// The mouth opens and closes again, five frames in about 0.42 s. A frame that the cache lacks is
// left out, which makes the act shorter.
AnimationPtr animationArrayForFrog(const std::string& pattern) {
    auto mouth = std::make_shared<Animation>();
    for (const int number : {1, 2, 3, 2, 1}) {
        if (FramePtr frame = frameCache().find(fmt::sprintf(pattern, number))) mouth->frames.push_back(frame);
    }
    mouth->secondsPerFrame = 0.5f / 6;
    return mouth;
}

}  // namespace

void LuckyChallenge::animateCoinAt(Vec2 picked) {
    const SpritePtr medal = addMedal(picked, sceneScale, kOutcomeZ);
    medal->setOpacity(0);
    playEffect(Sound::LuckyChoose);
    const Vec2 trailEnd = topPanel->position() + topPanel->contentSize().at(kSumOffset, 0);
    medal->run(sequence(fadeIn(0.2f), medalFlight(*medal, trailEnd, 1)));
}

// With a `startShare` of 0.05 and a `sceneScale` of 0.5 the medal grows from 0.025 to 0.5. The
// sound waits until it is full size.
void LuckyChallenge::growMedalAt(Vec2 picked, float startShare, float seconds, float trailScale) {
    const SpritePtr medal = addMedal(picked, startShare * sceneScale, kFrontMedalZ);
    const Vec2 trailEnd = topPanel->position() + topPanel->boundingBox().size.at(kSumOffset, 0);
    medal->run(
        sequence(scaleTo(seconds, sceneScale), cue(Sound::LuckyChoose), medalFlight(*medal, trailEnd, trailScale)));
}

// The picture is one ahead of the round: a win in round 1 shows `lucky_medal_x2`.
SpritePtr LuckyChallenge::addMedal(Vec2 position, float scale, int z) {
    return addAt(*this, Sprite::fromFrame(fmt::format("lucky_medal_x{}", gamble().round() + 1)), position, scale, z);
}

// Must be run by `medal` itself, since the steps keep a plain reference to it. Rising, turning and
// flying take 0.5, 0.5 and 1 s, after which `animateCoinAtAction3` carries the round on; stopping
// the medal earlier would leave the round hanging.
Action LuckyChallenge::medalFlight(Sprite& medal, Vec2 trailEnd, float trailScale) {
    const auto sparkle = [&medal] {
        for (const char* plist : {"Particles/lucky_win_center1.plist", "Particles/lucky_win_center2.plist"}) {
            addAt(medal, createAutoRemoveParticle(plist), medal.contentSize().center(), 1, -1);
        }
    };
    // The position is read at launch, so the trail starts where the medal stands after its rise,
    // one layer behind it.
    const auto launchTrail = [this, &medal, trailEnd, trailScale] {
        playEffect(Sound::LuckySuccess);
        const ParticlesPtr trail = createAutoRemoveParticle("Particles/lucky_win_raketa_za_monetoy.plist");
        addAt(*this, trail, medal.position(), trailScale, medal.zOrder() - 1)->run(flight(medal.position(), trailEnd));
    };
    // Seen edge on, the picture is mirrored, so that its other face reads the right way round too.
    const Action turnOver = spawn(scaleTo(0.5f, -sceneScale, sceneScale),
                                  sequence(delay(0.25f), call([&medal] { medal.setFlippedX(true); })));
    // The panel's position is its centre, so the target lies at 0.5 + 0.315 = 0.815 of its width,
    // next to the 0.82 where `makePanel` puts the label. It is read when the action is built, so
    // the panel must already stand in its place.
    const Vec2 sum = topPanel->position() + topPanel->boundingBox().size.at(kSumOffset, 0);
    return sequence(call(sparkle), moveBy(0.5f, {0, 30 * sceneScale}), turnOver, call(launchTrail),
                    flight(medal.position(), sum), call([this] { animateCoinAtAction3(); }), removeSelf());
}

SpritePtr LuckyChallenge::addFrog(const std::string& pattern, Vec2 position) {
    return addAt(*this, Sprite::fromFrame(fmt::sprintf(pattern, 1)), position, sceneScale, kOutcomeZ);
}

Action LuckyChallenge::croak(const std::string& pattern) {
    return sequence(animate(animationArrayForFrog(pattern)), call([this] { countDownLoss(); }));
}

// A quarter of the size from the lower left corner: for an object of 200x100 at (300, 100) the
// frog stands at (350, 125).
void LuckyChallenge::fadeInFrog(const std::string& pattern, Rect picked) {
    const SpritePtr frog = addFrog(pattern, picked.origin + picked.size.at(0.25f, 0.25f));
    frog->setOpacity(0);
    frog->run(sequence(fadeIn(0.3f), cue(Sound::LuckyFailure), croak(pattern)));
}
