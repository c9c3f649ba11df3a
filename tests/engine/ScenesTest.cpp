#include <filesystem>
#include <thread>

#include "engine/input/Input.h"
#include "engine/input/TextField.h"
#include "tests/engine/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Notes = std::vector<std::string>;

/// Notes its hooks and touches.
class Witness : public Layer {
public:
    Witness(std::string name, Notes& notes) : _name(std::move(name)), _notes(notes) {}

protected:
    void onEnter() override { note("enter"); }
    void onEnterTransitionDidFinish() override { note("entered"); }
    void onExit() override { note("exit"); }
    void onCleanup() override { note("cleanup"); }
    bool onTouchBegan(const Touch&) override { return note("began"); }
    void onTouchEnded(const Touch&) override { note("ended"); }
    void onTouchCancelled(const Touch&) override { note("cancelled"); }

private:
    bool note(const char* what) {
        _notes.push_back(_name + " " + what);
        return true;
    }

    std::string _name;
    Notes& _notes;
};

/// A base ahead of the stage, since nodes still write notes while that is taken down.
struct Notebook {
    Notes notes;
};

/// A picture large enough that the ticks of a test run many times while it decodes.
TexturePtr slowPicture(const std::filesystem::path& folder) {
    constexpr int kSide = 1024;
    Image noise{kSide, kSide, std::vector<std::uint8_t>(4ul * kSide * kSide)};
    std::uint32_t seed = 1;
    for (std::uint8_t& byte : noise.pixels)
        byte = static_cast<std::uint8_t>((seed = seed * 1664525 + 1013904223) >> 24);
    const std::string path = folder / "slow.png";
    EXPECT_TRUE(noise.savePng(path));
    return Texture::fromFile(path, Image{kSide, kSide, {}}, "slow");
}

class Scenes : public Notebook, public Stage {
protected:
    std::shared_ptr<Witness> witness(std::string name) { return std::make_shared<Witness>(std::move(name), notes); }
    Notes taken() { return std::exchange(notes, {}); }

    MenuItemPtr button(const NodePtr& parent, std::string name, int z = 0) {
        const MenuItemPtr item = MenuItem::area({20, 20}, [this, name] { notes.push_back(name); });
        item->setPosition(50, 50);
        return parent->addChild(item, z);
    }

    Notes tap(Vec2 at = {50, 50}) {
        notes.clear();
        input().touchBegan(at);
        input().touchEnded(at);
        return taken();
    }
};

TEST_F(Scenes, APushPausesTheSceneBelowAndThePopResumesIt) {
    const auto below = scene->addChild(witness("below"));
    below->run(moveBy(1, {60, 0}));
    tick(10);
    taken();

    director().pushScene(Scene::of(witness("above")));
    EXPECT_THAT(taken(), ElementsAre());
    tick(30);
    EXPECT_THAT(taken(), ElementsAre("below exit", "above enter", "above entered"));
    EXPECT_NEAR(below->position().x, 11, 0.01);

    director().popScene(Transition::fade(0.5f));
    tick(10);
    EXPECT_THAT(taken(), ElementsAre("below enter"));
    tick(50);
    EXPECT_THAT(taken(), ElementsAre("above exit", "above cleanup", "below entered"));
    EXPECT_EQ(below->position().x, 60);
}

TEST_F(Scenes, AReplacedSceneIsFreedEvenWhenItsActionsHoldIt) {
    const int before = Node::liveCount();
    {
        const ScenePtr next = Scene::create();
        next->run(repeatForever(call([next] {})));
        director().replaceScene(next);
        tick();
    }
    director().replaceScene(scene, Transition::crossFade(0.1f));
    tick(10);
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(Scenes, TheTopmostLiveItemTakesATouchAndLayersGetTheRest) {
    const auto layer = scene->addChild(witness("layer"), 9);
    layer->setTouchEnabled(true);
    const MenuPtr menu = scene->addChild(Menu::create(), 2);
    const MenuItemPtr high = button(menu, "high");
    const MenuItemPtr low = button(scene, "low", 1);

    high->setOpacity(0);
    EXPECT_THAT(tap(), ElementsAre("high"));
    EXPECT_THAT(tap({65, 50}), ElementsAre("layer began", "layer ended"));
    menu->setScale(2);
    EXPECT_THAT(tap({65, 50}), ElementsAre("high"));

    high->setAction({});
    EXPECT_THAT(tap(), ElementsAre());
    menu->setEnabled(false);
    EXPECT_THAT(tap(), ElementsAre("low"));
    low->setVisible(false);
    EXPECT_THAT(tap(), ElementsAre("layer began", "layer ended"));

    const ScenePtr next = Scene::create();
    button(next, "next");
    director().replaceScene(next, Transition::fade(1));
    tick(30);
    EXPECT_THAT(tap(), ElementsAre());
    tick(40);
    EXPECT_THAT(tap(), ElementsAre("next"));
}

TEST_F(Scenes, APressIsLostWhenItsItemGoesOutOfReach) {
    const std::vector<std::function<void(MenuItem&)>> mishaps{
        [](MenuItem&) {
            input().touchMoved({90, 90});
            input().touchEnded({90, 90});
        },
        [](MenuItem& item) { item.setEnabled(false); },
        [](MenuItem& item) { item.removeFromParent(); },
        [this](MenuItem&) {
            scene->addChild(MenuItem::area({500, 500}), 1);
        },
    };
    for (const auto& mishap : mishaps) {
        scene->removeAllChildren();
        const MenuItemPtr item = button(scene, "item");
        input().touchBegan({50, 50});
        ASSERT_TRUE(item->isSelected());
        mishap(*item);
        input().touchEnded({50, 50});
        EXPECT_FALSE(item->isSelected());
        EXPECT_THAT(taken(), ElementsAre());
    }
}

TEST_F(Scenes, AHoldIsNotATap) {
    button(scene, "tap")->setHoldAction([this] { notes.emplace_back("hold"); });
    for (const auto& [ticks, expected] : {std::pair{59, "tap"}, {60, "hold"}}) {
        input().touchBegan({50, 50});
        tick(ticks);
        input().touchEnded({50, 50});
        EXPECT_THAT(taken(), ElementsAre(expected));
    }
}

class Holding : public Scenes {
protected:
    Holding() { Texture::setDecodesAhead(true); }
    ~Holding() override {
        while (slow->isDecoding()) step();
        Texture::setDecodesAhead(false);
    }

    /// One tick, drawn, with what it recorded as texture names and quad counts. Ticks come no faster than in a window,
    /// so that what is held for its pictures is held for as long as there, however busy the machine.
    std::vector<std::pair<std::string, int>> step() {
        std::this_thread::sleep_until(lastStep + std::chrono::duration<double>(kTickSeconds));
        lastStep = std::chrono::steady_clock::now();
        runtime.tick();
        runtime.draw();
        runtime.finishDrawing();
        std::vector<std::pair<std::string, int>> batches;
        for (const DrawList::Batch& batch : runtime.frame().batches())
            batches.emplace_back(batch.texture ? batch.texture->name() : "fill", batch.quadCount);
        return batches;
    }

    /// Shows the plain picture, then asks for a scene that shows the slow one.
    ScenePtr changeToSlowScene(Transition transition = {}) {
        scene->addChild(Sprite::fromTexture(plainTexture));
        step();
        const ScenePtr next = Scene::create();
        next->addChild(Sprite::fromTexture(slow));
        director().replaceScene(next, transition);
        return next;
    }

    TexturePtr plainTexture = Texture::fromImage(plain(4, 4, {255, 0, 0, 255}), "plain");
    TexturePtr slow = slowPicture(assets.path());
    std::chrono::steady_clock::time_point lastStep;
};

TEST_F(Holding, APopUpWaitsForItsPicturesWhileTheSceneGoesOn) {
    button(scene, "beneath");
    const SpritePtr ground = scene->addChild(Sprite::fromTexture(plainTexture));
    ground->run(moveBy(10, {600, 0}));
    const auto before = step();
    const NodePtr decoration = scene->addChild(Sprite::fromTexture(slow), 4);
    step();
    ASSERT_TRUE(decoration->isHeldForPictures());
    EXPECT_THAT(tap(), ElementsAre("beneath")) << "nothing held takes touches";

    // It joins clear to fade in, and shares its first batch with what lies beneath.
    const NodePtr popUp = scene->addChild(Node::create(), 5);
    popUp->addChild(Sprite::fromTexture(plainTexture));
    popUp->addChild(Sprite::fromTexture(slow));
    button(popUp, "pop-up");
    popUp->setCascadeOpacity(true);
    popUp->setOpacity(0);
    // Half a second, so each tick adds 255 / 30 to its opacity.
    popUp->run(fadeIn(0.5f));
    const auto afterTicks = [](int ticks) { return static_cast<int>(std::lround(kOpaque * ticks / 30.0)); };
    // Its first tick comes before anyone knows.
    int held = 0;
    for (auto shown = step(); popUp->isHeldForPictures(); shown = step(), ++held) {
        EXPECT_EQ(shown, before);
        EXPECT_THAT(tap(), ElementsAre());
        if (held > 0) continue;
        popUp->setVisible(false);
        EXPECT_THAT(tap(), ElementsAre("beneath")) << "a hidden branch blocks nothing";
        popUp->setVisible(true);
    }
    ASSERT_GT(held, 0);
    EXPECT_NEAR(ground->position().x, std::min(held + 3, 600), 0.01) << "the scene goes on";
    EXPECT_EQ(popUp->opacity(), afterTicks(1)) << "its fade goes on once it shows";
    EXPECT_THAT(step(),
                ElementsAre(std::pair{"plain", 1}, std::pair{"slow", 1}, std::pair{"plain", 1}, std::pair{"slow", 1}));
    EXPECT_EQ(popUp->opacity(), afterTicks(2));
    EXPECT_THAT(tap(), ElementsAre("pop-up"));
}

TEST_F(Holding, ASpriteShowsItsOldPictureUntilTheNewOneIsReady) {
    const SpritePtr sprite = scene->addChild(Sprite::fromTexture(plainTexture));
    step();
    sprite->setTexture(slow);
    EXPECT_EQ(sprite->contentSize(), slow->size());
    int held = 0;
    for (auto shown = step(); slow->isDecoding(); shown = step(), ++held)
        EXPECT_THAT(shown, ElementsAre(std::pair{"plain", 1}));
    ASSERT_GT(held, 0);
    EXPECT_THAT(step(), ElementsAre(std::pair{"slow", 1}));
}

TEST_F(Holding, ACutShowsTheOldSceneUntilTheNewOnesPicturesAreReady) {
    button(changeToSlowScene(), "next");
    int held = 0;
    for (auto shown = step(); director().isChangingScene(); shown = step(), ++held) {
        EXPECT_THAT(shown, ElementsAre(std::pair{"plain", 1}));
        EXPECT_THAT(tap(), ElementsAre());
    }
    ASSERT_GT(held, 0);
    EXPECT_FALSE(scene->isOnStage());
    EXPECT_THAT(step(), ElementsAre(std::pair{"slow", 1}));
    EXPECT_THAT(tap(), ElementsAre("next"));
}

TEST_F(Holding, AChangeOfSceneWaitsForNoPictureOnceTheyNoLongerDecodeAhead) {
    changeToSlowScene();
    // This frame asks for the picture and lets it decode; then frames are no longer drawn, as where scripted play
    // stops measuring them, so nothing would take it to the card.
    step();
    ASSERT_TRUE(director().isChangingScene());
    Texture::setDecodesAhead(false);
    while (slow->isDecoding()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    tick();
    EXPECT_FALSE(director().isChangingScene()) << "waits for a picture that only a drawn frame takes to the card";
    EXPECT_THAT(step(), ElementsAre(std::pair{"slow", 1}));
}

TEST_F(Holding, AChangeOfSceneGoesOnWithoutItsPicturesAfterALimit) {
    changeToSlowScene(Transition::fade(0.5f));
    // Undrawn ticks: the picture never reaches the card, so it is awaited all along.
    const auto limit = static_cast<int>(std::lround(Director::kLongestWaitForPictures * kTicksPerSecond));
    const int fade = kTicksPerSecond / 2;
    int ticks = 0;
    for (; director().isChangingScene() && ticks < 3 * limit; ++ticks) tick();
    EXPECT_GE(ticks, limit + fade);
    EXPECT_LE(ticks, limit + fade + 2);
    // Decoded where it is first drawn.
    EXPECT_THAT(step(), ElementsAre(std::pair{"slow", 1}));
}

TEST_F(Holding, APopUpShowsWithoutItsPicturesAfterALimit) {
    scene->addChild(Sprite::fromTexture(plainTexture));
    step();
    const NodePtr popUp = scene->addChild(Node::create(), 5);
    popUp->addChild(Sprite::fromTexture(slow));
    button(popUp, "pop-up");
    // Undrawn ticks: the picture never reaches the card, so it is awaited all along.
    const auto limit = static_cast<int>(std::lround(Director::kLongestWaitForPictures * kTicksPerSecond));
    int ticks = 0;
    for (tick(); popUp->isHeldForPictures() && ticks < 3 * limit; ++ticks) tick();
    EXPECT_GE(ticks, limit - 2);
    EXPECT_LE(ticks, limit + 2);
    EXPECT_THAT(tap(), ElementsAre("pop-up"));
    // Its picture decodes once a drawn frame asks for it, and it is drawn with it from then on.
    auto shown = step();
    for (int frames = 0; frames < 200 && shown.size() < 2; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        shown = step();
    }
    EXPECT_THAT(shown, ElementsAre(std::pair{"plain", 1}, std::pair{"slow", 1}));
}

/// The signature and the chunk that gives the size.
constexpr std::uintmax_t kPngHeaderBytes = 33;

TEST_F(Holding, APictureThatFailsToDecodeAheadHoldsNothingAndLeavesNothingBehind) {
    // Its header is whole, so it is taken for a picture until its pixels are read.
    const std::string path = assets.path() / "broken.png";
    ASSERT_TRUE(plain(4, 4, {0, 255, 0, 255}).savePng(path));
    std::filesystem::resize_file(path, kPngHeaderBytes);
    const TexturePtr broken = Texture::fromFile(path, Image{4, 4, {}}, "broken");
    scene->addChild(Sprite::fromTexture(plainTexture));
    const NodePtr popUp = scene->addChild(Sprite::fromTexture(broken), 5);
    button(popUp, "pop-up");
    for (int frames = 0; frames < 100 && (popUp->isHeldForPictures() || broken->isDecoding()); ++frames) step();
    EXPECT_FALSE(broken->isDecoding());
    EXPECT_THAT(tap(), ElementsAre("pop-up"));
}

// What a frame asks to have decoded waits until that frame is shown, so as not to slow it down.
TEST_F(Holding, APictureBeginsToDecodeOnceTheFrameThatAskedForItIsShown) {
    const std::string path = assets.path() / "quick.png";
    ASSERT_TRUE(plain(4, 4, {0, 0, 255, 255}).savePng(path));
    const TexturePtr quick = Texture::fromFile(path, Image{4, 4, {}}, "quick");
    // The first frame of a renderer is slow enough that the picture would be let go meanwhile.
    step();
    scene->addChild(Sprite::fromTexture(quick));
    runtime.tick();
    runtime.draw();
    // Long enough for a 4x4 picture to decode many times over, and well within the 100 ms that a decode waits at most
    // for a frame to be shown.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(quick->isDecoding()) << "decoded while the frame was drawn";
    runtime.finishDrawing();
    for (int waited = 0; waited < 2000 && quick->isDecoding(); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(quick->isDecoding());
    // It goes to the card on the next frame, and shows on the one after.
    step();
    EXPECT_THAT(step(), ElementsAre(std::pair{"quick", 1}));
}

TEST_F(Scenes, ATextFieldKeepsCharactersWholeAndLosesTheKeyboardOffStage) {
    const auto field = scene->addChild(std::make_shared<TextField>());
    field->setMaxBytes(6);
    field->onReturn = [&] { notes.push_back(field->text()); };
    field->focus();
    input().type("aé€€\n\b\bb\n");
    EXPECT_THAT(taken(), ElementsAre("aé€", "ab"));
    field->removeFromParent();
    input().type("c");
    EXPECT_EQ(field->text(), "ab");
}

}  // namespace
