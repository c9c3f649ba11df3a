#pragma once

#include <vector>

#include "engine/input/Menu.h"

/// Five picture pages that explain the slot scene's controls, each with an arrow at the one it means. A tap anywhere
/// turns the page and the header's points jump to one. While it is open the slot state is `SlotState::Tutorial`.
class TutorialScene : public engine::Node {
public:
    /// For `GameControllerView::showTutor`, which also sets the slot state; closing puts the previous one back.
    static std::shared_ptr<TutorialScene> create();
    bool init();

private:
    void addHeader();
    void addPage(int index);
    // A tap anywhere and a tap on a point. Both are ignored while the last change is under way.
    void blockClick();
    void pointAction(int index);
    void ignoreTapsFor(float seconds);
    void switchTo(int index);
    void closeTutor();

    engine::NodePtr page;
    std::vector<engine::MenuItemPtr> points;
    engine::MenuItemPtr closeButton;
    int currentPage = 0;
    bool busy = false;
};
