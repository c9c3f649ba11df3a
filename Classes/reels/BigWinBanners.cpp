/*
 * Plays the headlines for a win as timed action sequences on sprites that remove themselves at the
 * end. `show` starts the combo banner, the level picture or both. When both appear, the picture
 * starts 0.3 seconds late, just as the joined combo pieces move down to make room. Sounds and
 * particle bursts run on separate timers that are matched to those moves, so a change to one
 * duration affects the others.
 */
#include "reels/BigWinBanners.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/Screen.h"
#include "engine/Engine.h"
#include "reels/BigWin.h"
#include "reels/FieldParticles.h"

using namespace engine;

namespace {

// Bursts lie behind both headlines, the level picture covers the combo, and the combo's mark is in
// front of all.
enum BannerZ { kBurstZ, kComboZ, kLevelZ, kMarkZ };

constexpr float kMoveSeconds = 0.3f;
constexpr float kStaySeconds = 1.5f;

/// Where the foot of each level's picture rests, in rows above the middle of the window.
using RestHeights = std::array<float, kBigWinLevels>;
constexpr RestHeights awesomeVertPosCorrectionAlone{-0.22f, -0.25f, -0.25f, -0.25f, -0.33f,
                                                    -0.4f,  -0.45f, -0.52f, -0.71f, -0.9f};
constexpr RestHeights awesomeVertPosCorrectionWithCombo{-0.007f, -0.01f, -0.01f, -0.01f, -0.01f,
                                                        -0.01f,  -0.03f, -0.05f, -0.05f, 0};

}  // namespace

// A streak below 2 with level 0 shows nothing.
void BigWinBanners::show(int streak, int level) {
    const bool combo = streak >= 2;
    if (combo) flyInCombo(streak, level > 0);
    if (level > 0) raiseLevelPicture(level, combo);
}

void BigWinBanners::flyInCombo(int streak, bool underBigWin) {
    playEffect(Sound::ComboOut);
    for (const float side : {-1.0f, 1.0f}) {
        // The left piece carries the streak, as in `combo3` for three wins; the right one is the
        // same for every streak.
        const SpritePtr piece =
            addChild(Sprite::fromFrame(side < 0 ? fmt::format("combo{}", streak) : "comboR"), kComboZ);
        piece->setScale(fScaleN);
        const float width = piece->boundingBox().size.width;
        // Each piece starts a full width of its own beyond the window's edge, so it is out of
        // sight until it moves.
        piece->setPosition(winSize.center() + Vec2(side * (winSize.width / 2 + width), 0));

        const Action meet = moveTo(kMoveSeconds, winSize.center() + Vec2(side * 0.18f * width, 0));
        // With a big win the banner lasts 0.3 + 0.3 + 1.5 + 0.15 = 2.25 seconds. Otherwise an
        // empty action stands in for this move.
        const Action makeRoom =
            underBigWin ? moveBy(kMoveSeconds, {0, -0.34f * piece->contentSize().height}) : Action();
        piece->run(sequence(meet, makeRoom, delay(kStaySeconds), fadeOut(0.15f), removeSelf()));
    }
    after(kMoveSeconds,
          [this] { particles.addPSystemName(*this, "Particles/ComboMark.plist", winSize.center(), kMarkZ, 0.3f); });
    // The sound waits until the pieces have settled: 0.6 seconds with a big win, 0.3 without.
    after(underBigWin ? 2 * kMoveSeconds : kMoveSeconds, [] { playEffect(Sound::Combo1 + randomRounded(8)); });
}

// The level must be at least 1, as sounds and rest heights are indexed by `level - 1`. Level 1
// uses the frame `01` and level 10 the frame `10`.
void BigWinBanners::raiseLevelPicture(int level, bool overCombo) {
    playEffect(Sound::Win1 + (level - 1));
    playEffect(Sound::Awesome);

    const SpritePtr picture = addChild(Sprite::fromFrame(fmt::format("{:02}", level)), kLevelZ);
    picture->setScale(realN);
    picture->setAnchor({0.5f, 0});
    // The height is read while the picture has its normal scale. After the scale is set to 0
    // below, the bounding box would give nothing to measure.
    picture->setPosition(winSize.width / 2, 1.5f * picture->boundingBox().size.height);

    const Vec2 awesomePosition = winSize.center() + Vec2(0, (overCombo ? awesomeVertPosCorrectionWithCombo
                                                                       : awesomeVertPosCorrectionAlone)[level - 1] *
                                                                symbolVerticalPlace);
    const Action flare = call([this] { particles.add(*this, "Particles/Awesome1.plist", winSize.center(), kBurstZ); });
    // It swells out of the flare, so that it never stands about before its move.
    picture->setScale(0);
    const Action appear = spawn(flare, easeBackOut(scaleTo(kMoveSeconds, realN)));

    if (overCombo) {
        // The picture moves from 0.3 to 0.6 seconds, while the combo makes room. The burst at 0.45
        // falls in the middle of that move, and the last sound at 0.9 comes 0.3 seconds after it.
        picture->run(sequence(delay(kMoveSeconds), spawn(appear, easeBounceOut(moveTo(kMoveSeconds, awesomePosition))),
                              delay(kStaySeconds), fadeOut(0.25f), removeSelf()));
        after(0.45f, [this, awesomePosition] {
            burst({"Particles/Awesome2.plist", "Particles/Awesome3.plist"}, awesomePosition);
        });
        after(0.9f, [this] { playEffect(Sound::Diamonds1 + diamonds.next(0, 2)); });
    } else {
        picture->run(sequence(spawn(appear, easeSineOut(moveTo(kMoveSeconds, awesomePosition))), delay(kStaySeconds),
                              fadeOut(0.15f), removeSelf()));
        after(kMoveSeconds, [this] {
            burst({"Particles/Awesome_Burst_2.plist", "Particles/Awesome_Burst_3.plist"}, winSize.center());
        });
    }
}

// However many files are given, one firework sound is played for them together.
void BigWinBanners::burst(std::initializer_list<std::string_view> files, Vec2 position) {
    for (const std::string_view file : files) particles.add(*this, file, position, kBurstZ);
    playEffect(Sound::Firework1 + fireworks.next(0, 4));
}
