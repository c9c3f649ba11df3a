/*
 * Fills the shared layout measures in two steps. `computeScreenMetrics` turns the window size into
 * scale factors, and `loadFieldLayout` multiplies the numbers of the layout file by `realX` and
 * `realY`. The order matters: before the first step both factors are 0, and after a change of
 * window size the field keeps its old measures until both have run again.
 */
#include "core/Screen.h"

#include <algorithm>

#include <algorithm>

#include "core/Tables.h"
#include "engine/files/PropertyList.h"

void computeScreenMetrics(engine::Size window) {
    winSize = window;
    fScaleX = window.width / 960;
    fScaleY = window.height / 640;
    // The smaller scale lets a picture fit both ways: a 1920x640 window gives 2 and 1, so 1 is
    // taken.
    fScaleN = std::min(fScaleX, fScaleY);
    realX = window.width / 1152.0;
    realY = window.height / 784.0;
    realN = std::min(realX, realY);
}

void loadFieldLayout() {
    const engine::Value layout = engine::loadPropertyList("positions.plist");
    const auto& [horizontalSpaceKey, verticalSpaceKey, fieldKey, symbolKey, reelKey] = layoutKeys;
    const auto scaledSize = [](const engine::Value& size, double across, double up) {
        return engine::Size(size["Width"].asFloat() * across, size["Height"].asFloat() * up);
    };

    const engine::Value& field = layout[fieldKey];
    gameFieldRectX = static_cast<float>(field["X"].asInt() * realX);
    gameFieldRectY = static_cast<float>(field["Y"].asInt() * realY);
    const engine::Size fieldSize = scaledSize(field, realX, realY);
    gameFieldRectWidth = fieldSize.width;
    gameFieldRectHeight = fieldSize.height;

    symbolSize = scaledSize(layout[symbolKey], realX * 2.05, realY * 2);
    reelSize = scaledSize(layout[reelKey], realX, realY);
    symbolHorizontalSpace = layout[horizontalSpaceKey].asDouble() * realX;
    // Uses the size and gap already scaled above, so it must follow them.
    symbolHorizontalPlace = symbolSize.width + symbolHorizontalSpace;
    symbolVerticalSpace = layout[verticalSpaceKey].asDouble() * realY;
    // The reels divide by this, also when the file could not be read.
    symbolVerticalPlace = std::max(symbolSize.height + symbolVerticalSpace, 1.0);
}
