#pragma once

#include <functional>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

/// The board in the middle of the screen that tells, at each change of the bet, what a higher one brings. It fades
/// away by itself a few seconds after the last change.
class HighBetOffer : public engine::Sprite {
public:
    /// `appeared` is called once it has faded in, `gone` once it has removed itself.
    bool init(int winLines, std::function<void()> appeared, std::function<void()> gone);

    /// Shows the present bet and starts the board's time afresh.
    void renew();

private:
    engine::LabelPtr addText(std::string_view text, float up);

    engine::LabelPtr betLabel;
    std::function<void()> onGone;
    bool isLeaving = false;
};
