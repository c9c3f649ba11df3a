#include <fmt/core.h>

#include "engine/draw/Caches.h"
#include "engine/draw/Texture.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "tests/support/Journey.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Json.h"

using testing::HasSubstr;

namespace {

class SceneChange : public Journey {
protected:
    /// A command that fails ends the test.
    void play(std::string_view line) {
        const engine::ValueMap answer = drive::execute(game(), line);
        if (!answer.at("ok").asBool()) throw std::runtime_error(fmt::format("{}: {}", line, drive::printJson(answer)));
    }
};

/// On the pinned clock, and on the wall clock.
class SceneChangeOnEachClock : public SceneChange, public testing::WithParamInterface<bool> {};

// A measured stretch of scripted play, as the benchmark times its screens, ends while a change of screen waits for
// pictures that only a drawn frame would take to the card; the play goes on undrawn.
TEST_P(SceneChangeOnEachClock, AScreenEndsItsChangeAfterFramesAreNoLongerDrawn) {
    if (GetParam()) options.clock.reset();
    for (const char* line : {"set Tutor 5", "start", "wait 9", "press menu_close.png", "until WorldLayer", "enter 5 0",
                             "until GameControllerView", "wait 3", "monkey 20 6", "look", "enter 6 0"}) {
        play(line);
    }
    waitUntil([] { return drive::runningSceneName() == "GameControllerView"; });
    ASSERT_TRUE(engine::director().isChangingScene());
    // Asks for the machine's pictures and lets them decode.
    play("frames 1");
    play("until GameControllerView");
    play("enter 5 0");
    play("until GameControllerView");
}

INSTANTIATE_TEST_SUITE_P(Clocks, SceneChangeOnEachClock, testing::Bool(),
                         [](const auto& clock) { return clock.param ? "Wall" : "Pinned"; });

TEST_F(SceneChange, TheDriveGivesUpOnAChangeThatNeverEndsAndSaysWhatItAwaits) {
    start();
    // Each tick asks for another screen that shows a picture, which decodes ahead and never reaches the card.
    engine::Texture::setDecodesAhead(true);
    game().afterTick = [] {
        const engine::ScenePtr next = engine::Scene::create();
        next->addChild(engine::Sprite::fromTexture(engine::textureCache().load("bot.png")));
        engine::director().replaceScene(next, engine::Transition::fade(1));
    };
    game().tick();
    try {
        game().enter(6, 0);
        ADD_FAILURE() << "entered";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("the change to Scene has not ended in 120 s, and waits for the pictures"));
        EXPECT_THAT(error.what(), HasSubstr("bot.png"));
    }
    game().afterTick = {};
    engine::Texture::setDecodesAhead(false);
}

}  // namespace
