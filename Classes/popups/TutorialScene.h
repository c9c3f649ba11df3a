#pragma once

#include <vector>

#include "engine/input/Menu.h"

/// Five picture pages that explain the slot scene's controls, each with an arrow at the one it means. A tap anywhere
/// turns the page and the header's points jump to one. While it is open the slot state is `SlotState::Tutorial`.
class TutorialScene : public engine::Node {
public:
    /// Opens the overlay in the slot scene.
    static std::shared_ptr<TutorialScene> openOver(engine::Node& scene);
    bool init();

private:
    void addHeader();
    void addPage(int index);
    /// Ignored while the last change is under way; further taps are then ignored for `busySeconds`.
    void requestPage(int index, float busySeconds);
    void ignoreTapsFor(float seconds);
    void switchTo(int index);
    void closeTutor();

    engine::NodePtr page;
    std::vector<engine::MenuItemPtr> points;
    engine::MenuItemPtr closeButton;
    int currentPage = 0;
    bool busy = false;
};
