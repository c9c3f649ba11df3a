/*
 * Builds the parts that several pop-ups share: sprites, labels, invisible buttons and endless
 * actions. The add functions place a new node on a parent and return it, so that the caller can go
 * on adjusting or animating it. The actions are only made here and do nothing until a node runs
 * them.
 */
#include "popups/Pieces.h"

#include "core/Effects.h"

using namespace engine;

namespace popup {

SpritePtr addFrame(Node& parent, std::string_view frame, Vec2 position, float scale, int z) {
    return addAt(parent, Sprite::fromFrame(frame), position, scale, z);
}

SpritePtr addLooping(Node& parent, std::string_view firstFrame, std::string_view animation, Vec2 position, float scale,
                     int z, float pauseSeconds) {
    SpritePtr sprite = addFrame(parent, firstFrame, position, scale, z);
    sprite->run(loopAnimation(animation, pauseSeconds));
    return sprite;
}

LabelPtr addLabel(Node& parent, std::string_view font, std::string_view text, Vec2 position, float scale, int z) {
    return addAt(parent, Label::bitmap(font, text), position, scale, z);
}

void fitWidth(Label& label, float width) {
    // The limit counts in the label's own units, before scaling: a width of 100 at scale 0.5
    // allows 200. Set the scale first, and never to zero.
    label.setMaxWidth(width / label.scaleX());
}

MenuItemPtr makeHotSpot(std::string name, Size size, MenuItem::Callback action) {
    MenuItemPtr spot = MenuItem::area(size, std::move(action));
    spot->setName(std::move(name));
    return spot;
}

MenuItemPtr makeCloseSpot(MenuItem::Callback action) {
    return makeHotSpot("menu_close.png", {90, 90}, std::move(action));
}

MenuItemPtr makeTapAnywhere(MenuItem::Callback action) {
    MenuItemPtr spot = makeHotSpot("temno.png", winSize, std::move(action));
    spot->setPosition(winSize.center());
    return spot;
}

MenuItemPtr makeWaitingBackdrop() {
    MenuItemPtr backdrop = makeBackdrop();
    backdrop->setName("backdrop");
    return backdrop;
}

void spinLights(Sprite& first, Sprite& second, float scale) {
    // Opposite signs make the two turn against each other. A full 360 degrees ends each round at
    // its starting angle, so the repeat shows no jump.
    for (const auto& [light, degrees] : {std::pair{&first, 360.f}, {&second, -360.f}}) {
        light->run(scaleTo(0.7f, scale));
        light->run(repeatForever(rotateBy(3.8f, degrees)));
    }
}

Action breathe(int first, float firstSeconds, int second, float secondSeconds) {
    return repeatForever(sequence(fadeTo(firstSeconds, first), fadeTo(secondSeconds, second)));
}

Action throb(float first, float second, float seconds) {
    return repeatForever(sequence(scaleTo(seconds, first), scaleTo(seconds, second)));
}

Action bob(Vec2 offset, float seconds) {
    return repeatForever(sequence(moveBy(seconds, offset), moveBy(seconds, -offset)));
}

void fadeAway(Node& node, float seconds) {
    // The children follow the fade only once cascading is on. The node stays in the tree
    // afterwards; removing it is up to the caller.
    node.cascadeOpacityThroughout();
    node.run(fadeOut(seconds));
}

}  // namespace popup
