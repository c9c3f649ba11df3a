/*
 * Places and scales the pieces of the slot display against the window's edges. The helpers scale a
 * piece first and then position it by its scaled bounding box, so a column and an edge are all
 * that a caller has to give.
 */
#include "slot/hud/Layout.h"

#include "core/Screen.h"

using namespace engine;

namespace hud {

namespace {

/// Lays a bar along the window's bottom (`up` 0) or top (`up` 1), with an ornament in each of its corners.
void addEdge(Node& layer, std::string_view barFrame, std::string_view rightCornerFrame, float up) {
    const auto pin = [&](std::string_view frame, float across) {
        auto piece = layer.addChild(Sprite::fromFrame(frame), -1);
        piece->setScale(pictureScale());
        // The anchor repeats the position's fractions, so a piece touches its edge from inside: 0
        // puts its left side on the window's left, 1 its right side on the right.
        piece->setAnchor({across, up});
        piece->setPosition(winSize.at(across, up));
        return piece;
    };
    const auto bar = pin(barFrame, 0.5f);
    // Stretches the bar across the whole window. Without a picture there may be no width to divide
    // by.
    if (bar->hasPicture()) bar->setScaleX(winSize.width / bar->contentSize().width);
    pin(rightCornerFrame, 0)->setFlippedX(true);
    pin(rightCornerFrame, 1);
}

}  // namespace

float pictureScale() {
    return fScaleN * 0.5f;
}

void standOnBottom(Node& piece, float column) {
    piece.setScale(pictureScale());
    piece.setPosition(winSize.width * column, piece.boundingBox().size.height / 2);
}

void hangFromTop(Node& piece, float column, float enlargement) {
    piece.setScale(pictureScale() * enlargement);
    piece.setPosition(winSize.width * column, winSize.height - piece.boundingBox().size.height / 2);
}

SpritePtr addPanel(Node& layer, std::string_view frame, float column) {
    auto panel = layer.addChild(Sprite::fromFrame(frame));
    standOnBottom(*panel, column);
    return panel;
}

void addConsole(Node& layer, std::string_view barFrame) {
    addEdge(layer, barFrame, "object_02.png", 0);
}

void addTopBeam(Node& layer) {
    addEdge(layer, "top_beam.png", "top_corner.png", 1);
}

LabelPtr addFigure(Node& panel, std::string_view font, float scale, Vec2 position, float room) {
    auto label = panel.addChild(Label::bitmap(font, "", Align::Center), 20);
    label->setScale(scale);
    // The limit applies before the label's scale: a room of 190 at scale 0.78 allows about 243 of
    // the font's pixels.
    label->setMaxWidth(room / scale);
    label->setPosition(position);
    return label;
}

LabelPtr addBetFigure(Node& panel) {
    return addFigure(panel, "fonts/scoreSmall1.fnt", 0.78f, {panel.contentSize().width / 2, 64}, 190);
}

void placeBesideBetPanel(Node& piece, const Node& panel, float side) {
    constexpr float kOverlap = 18;
    // Sets scale and height; the column of 0 is replaced below.
    standOnBottom(piece, 0);
    // Half of both widths, less 36: a panel of 300 and a piece of 100 give 164, before
    // `pictureScale`.
    const float reach = (panel.contentSize().width + piece.contentSize().width) / 2 - 2 * kOverlap;
    piece.setPositionX(panel.position().x + side * reach * pictureScale());
}

}  // namespace hud
