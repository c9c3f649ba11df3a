/*
 * Fills the engine's two caches with shared sprite sheets and frame animations. The sheets go in
 * first, then the animations listed in a table, then the coins, whose names and patterns are built
 * from their number. Nothing is returned: an animation is found again in the cache by the name it
 * gets here.
 */
#include "core/Preload.h"

#include <fmt/core.h>

#include <array>

#include "core/Effects.h"
#include "engine/draw/Caches.h"

namespace {

constexpr std::array kSheets{"coin_rain",
                             "splash",
                             "orb_lizard_effect",
                             "casual_tourney_effect",
                             "tutor",
                             "rays_IAPs",
                             "fire",
                             "rays",
                             "rays2",
                             "levelup_collect_check_button_effect",
                             "bonus_character",
                             "menu",
                             "special_iap0",
                             "special_iap1",
                             "levelup",
                             "bet",
                             "menu_0",
                             "menu_1",
                             "new_map",
                             "map_cloud",
                             "return_bonus_effects1",
                             "return_bonus_effects2",
                             "characters0",
                             "characters1",
                             "popup"};

// One row of the table below: the name is the key in the animation cache, and the other three go
// to createFrameAnimation as they stand.
struct NamedAnimation {
    const char* name;
    const char* framePattern;
    int frames;
    float seconds;
};

// The patterns are printf-style and not uniform: some have an underscore before the number, as in
// casual_%d.png, and others have none, as in rays%d.png. A new row has to copy the spelling of its
// frames exactly.
constexpr NamedAnimation kAnimations[]{
    {"OrbAnim", "orb_effect_%d.png", 23, 2},
    {"LizardAnim", "lizard_effect_%d.png", 21, 2},
    {"CasualAnim", "casual_%d.png", 20, 2},
    {"TourneyAnim", "tourney_effect_%d.png", 20, 2},
    {"LizardCoinAnim", "raysIAP2_%d.png", 19, 1},
    {"LizardBodyAnim", "raysIAP_%d.png", 20, 1},
    {"FireAnim", "fire_%d.png", 24, 1},
    {"RaysAnimRegular", "rays%d.png", 19, 1},
    {"RaysAnimMonthly", "rays2_%d.png", 20, 1},
    {"LevelupCollectAnim", "levelup_button_glow%d.png", 20, 1},
    {"LevelupCheckAnim", "levelup_check_glow%d.png", 17, 1.5f},
    {"ReturnBonusCoin", "return_bonus_coin_%d.png", 24, 1},
    {"ReturnBonusCredit", "return_bonus_credit%d.png", 24, 1},
    {"ReturnBonusOrb", "return_bonus_orb%d.png", 46, 2},
    {"ReturnBonusGlow", "return_bonus_glow%d.png", 20, 1},
    {"ReturnBonusLevel", "return_bonus_level%d.png", 20, 1},
    {"ReturnBonusTop", "return_bonus_top_%d.png", 20, 1},
};

constexpr int kCoinFrames = 23;
constexpr float kCoinTurnSeconds = 1.5f;

}  // namespace

void preloadSharedArt() {
    for (const char* sheet : kSheets)
        engine::frameCache().addSheet(fmt::format("{}.plist", sheet), engine::Decode::WhenUsed);
    for (const auto& [name, framePattern, frames, seconds] : kAnimations) {
        engine::animationCache().add(name, createFrameAnimation(framePattern, 0, frames, seconds));
    }
    // fmt fills in the braces and leaves %02d for createFrameAnimation, so kind 3 is registered as
    // CoinAnim3 with the pattern c3_%02d. Unlike the table's patterns, these have no .png ending.
    for (int kind = 1; kind <= kCoinKinds; ++kind) {
        // Odd kinds get the backward flag and even ones do not: CoinAnim1 has it, CoinAnim2 lacks
        // it.
        const bool backward = kind % 2 == 1;
        engine::animationCache().add(
            fmt::format("CoinAnim{}", kind),
            createFrameAnimation(fmt::format("c{}_%02d", kind), 0, kCoinFrames, kCoinTurnSeconds, false, backward));
    }
}
