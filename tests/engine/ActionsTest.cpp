/*
 * Runs actions and timers on the nodes of a stage and looks at the node, or at the notes that
 * callbacks leave, after a counted number of ticks. Sixty ticks make one second, so many counts
 * stop just before and just after the moment when something should end. The order of the notes
 * tells the order in which the steps ran.
 */
#include "tests/engine/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Actions : public Stage {
protected:
    Action note(std::string what) {
        return call([this, what] { notes.push_back(what); });
    }

    NodePtr node = scene->addChild(Node::create());
    std::vector<std::string> notes;
};

TEST_F(Actions, EveryEaseEndsExactlyOnItsTarget) {
    const Vec2 target{123.456f, -0.1f};
    const Action move = spawn(moveTo(0.37f, target), fadeTo(0.21f, 77), scaleTo(0.37f, 0.3f), rotateTo(0.1f, 350));
    for (const Action& eased : {move, easeSineIn(move), easeSineInOut(move), easeExponentialOut(move), easeBackIn(move),
                                easeBackOut(move), easeBounceOut(move)}) {
        const NodePtr fresh = scene->addChild(Node::create());
        // At 10000 a float is too coarse for steps added up to land exactly on -0.1, so the last
        // step has to set the target itself.
        fresh->setPosition(0.7f, 1e4f);
        fresh->run(eased);
        // 0.37 seconds are 22.2 ticks, so the longest parts still run after 22 and end on the
        // 23rd.
        tick(22);
        EXPECT_EQ(fresh->runningActionCount(), 1);
        tick();
        EXPECT_EQ(fresh->runningActionCount(), 0);
        EXPECT_EQ(fresh->position(), target);
        EXPECT_EQ(fresh->opacity(), 77);
        EXPECT_EQ(fresh->scaleX(), 0.3f);
        EXPECT_EQ(fresh->rotation(), 350);
    }
}

TEST_F(Actions, LeftoverTimeCarriesOnAndZeroDurationsComplete) {
    // A hundred steps shorter than a tick take one second, not a hundred ticks.
    node->run(sequence(repeat(moveBy(0.01f, {1, 0}), 100), moveTo(0, {7, 7}), delay(0), note("end")));
    tick(30);
    EXPECT_NEAR(node->position().x, 50, 0.01);
    tick(29);
    EXPECT_THAT(notes, ElementsAre());
    tick();
    EXPECT_THAT(notes, ElementsAre("end"));
    EXPECT_EQ(node->position(), Vec2(7, 7));
}

TEST_F(Actions, MovesAddUpAndStepsReadTheirStartLate) {
    node->run(moveBy(0.5f, {10, 0}));
    node->run(sequence(moveBy(0.25f, {0, 8}), scaleBy(0.25f, 2)));
    tick(5);
    // The scaling starts after 0.25 seconds, so it doubles this 3 and not the scale that the node
    // had at run().
    node->setScale(3);
    tick(25);
    EXPECT_NEAR(node->position().distanceTo({10, 8}), 0, 1e-4);
    EXPECT_EQ(node->scaleX(), 6);
}

TEST_F(Actions, ACallbackMayRemoveStopOrMoveItsOwnNode) {
    const NodePtr other = scene->addChild(Node::create());
    const std::vector<std::pair<std::function<void(Node&)>, bool>> cases{
        {[](Node& self) { self.removeFromParent(); }, false},
        {[](Node& self) { self.parent()->removeFromParent(); }, false},
        {[](Node& self) { self.stopAllActions(); }, false},
        {[&](Node& self) { other->addChild(self.shared_from_this()); }, true},
    };
    for (const auto& [deed, goesOn] : cases) {
        notes.clear();
        // A plain pointer does not keep the node alive, so a deed that removes it may drop its
        // last owner while its own sequence is running.
        Node* self = scene->addChild(Node::create())->addChild(Node::create()).get();
        self->run(sequence(delay(0.1f), call([self, deed = deed] { deed(*self); }), note("rest")));
        tick(10);
        EXPECT_EQ(notes.size(), goesOn ? 1u : 0u);
    }
}

// A round takes no time, so a loop that went on until the tick's time was used up would never
// return.
TEST_F(Actions, AnEndlessLoopOfInstantStepsRunsOnceATick) {
    node->run(repeatForever(note("round")));
    tick(10);
    EXPECT_NEAR(static_cast<double>(notes.size()), 10, 1);
}

TEST_F(Actions, WhatStartsOffStageWaitsForTheEntry) {
    const NodePtr late = Node::create();
    late->run(note("action"));
    late->scheduleOnce("timer", 0, [this] { notes.emplace_back("timer"); });
    tick(5);
    EXPECT_THAT(notes, ElementsAre());
    scene->addChild(late);
    tick();
    EXPECT_THAT(notes, ElementsAre("action", "timer"));
}

TEST_F(Actions, AnAnimationWhoseFramesAreMissingStillTakesItsTime) {
    const auto animation =
        std::make_shared<Animation>(Animation{.frames = {nullptr, nullptr}, .secondsPerFrame = 0.25f});
    scene->addChild(Sprite::create())->run(sequence(animate(animation), note("end")));
    tick(29);
    EXPECT_THAT(notes, ElementsAre());
    tick(2);
    EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(Actions, SchedulingAgainOnlyChangesTheInterval) {
    int fired = 0;
    node->schedule("beat", 0.5f, [&] {
        node->schedule("beat", 0.1f, [] { FAIL() << "the first callback stays"; });
        // This must follow the schedule call above, which would otherwise put the timer back, with
        // the failing callback.
        if (++fired == 4) node->unschedule("beat");
    });
    // The first beat comes after 30 ticks and the next two after 6 each: the new interval counts
    // from the beat that set it.
    tick(30 + 6 + 6);
    EXPECT_EQ(fired, 3);
    tick(60);
    EXPECT_EQ(fired, 4);
}

}  // namespace
