#pragma once

#include <functional>
#include <span>

#include "engine/input/Menu.h"
#include "engine/nodes/Sprite.h"

/// The last leg of a new player's tutorial: a dark cover over the slot scene with a greeting and then two pages that
/// point out the controls, which rise above the cover for it. Each tap turns a page; the third ends the tutorial.
class SlotTutorial : public engine::Node {
public:
    /// The layers of the slot scene that the pages talk about.
    struct Subjects {
        engine::NodePtr topLayer;
        engine::NodePtr interfaceLayer;
        engine::NodePtr chatBoard;
    };

    /// `tapped` is told of every tap.
    static void showOver(engine::Node& scene, Subjects subjects, std::function<void()> tapped);

private:
    struct Hint;

    void showGreeting();
    void tutorAction();
    void showHints(std::span<const Hint> hints);
    void finish();

    Subjects subjects;
    engine::NodePtr page;
    engine::MenuItemPtr tutorialButton;
    int pagesTurned = 0;
};
