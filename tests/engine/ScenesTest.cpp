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
