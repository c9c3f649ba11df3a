#pragma once

#include "engine/input/Menu.h"

/// Asks the player to rate the game. OK hands over to the host's rating page; "later" only notes the time.
class AskReviewScene : public engine::Node {
public:
    static std::shared_ptr<AskReviewScene> create();
    bool init();

protected:
    void onCleanup() override;

private:
    /// Returns where it comes to rest.
    engine::Vec2 addMainPicture();
    void addQuestionAndLater(engine::Vec2 mainTarget);
    void addOkButton();
    void okButtonClick();
    void laterButtonClick();
    void close();

    engine::MenuItemPtr okButton;
    engine::MenuItemPtr laterArea;
};
