/*
 * Builds the small pieces that screens share: buttons, veils, the blinking hint, the spinner and
 * the stretched picture. Each function returns a node ready to be added, with its looping actions
 * already started where it has them.
 */
#include "core/Widgets.h"

#include "core/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"

using namespace engine;

MenuItemPtr makeButton(std::string_view frame, MenuItem::Callback action) {
    constexpr Color kPressedShade{190, 190, 190};
    MenuItemPtr button = makeButton(frame, frame, std::move(action));
    // Only the pressed image is tinted; it is a separate sprite from the normal one, though both
    // show the same frame.
    button->selectedImage()->setColor(kPressedShade);
    return button;
}

MenuItemPtr makeButton(std::string_view frame, std::string_view pressedFrame, MenuItem::Callback action) {
    return MenuItem::create(Sprite::fromFrame(frame), Sprite::fromFrame(pressedFrame), std::move(action));
}

NodePtr makeTapHint(float scale) {
    NodePtr hint = Node::create();
    const LabelPtr words = addAt(*hint, Label::bitmap("fonts/Gold_1.fnt", "TAP ANYWHERE TO CONTINUE!"), {}, scale, 1);
    words->run(repeatForever(sequence(fadeTo(0.5f, 100), fadeIn(0.5f))));
    // Measured after scaling, so the band fits the words as shown. With words 400 wide and a band
    // picture 300 wide, the horizontal scale is 1.5 * 400 / 300 = 2.
    const Size room = words->boundingBox().size;
    const SpritePtr band = addAt(*hint, Sprite::fromFrame("Tutorial_hint_band.png"), {});
    band->setScale(1.5f * room.width / band->contentSize().width, 1.3f * room.height / band->contentSize().height);
    return hint;
}

SpritePtr makeVeil() {
    SpritePtr veil = Sprite::fromFile("temno.png", {{}, winSize});
    veil->setContentSize(winSize);
    veil->setPosition(winSize.center());
    return veil;
}

MenuItemPtr makeBackdrop(MenuItem::Callback onTap) {
    const SpritePtr veil = makeVeil();
    // makeVeil centres the veil on the window; here the menu item carries that position instead.
    veil->setPosition({});
    MenuItemPtr backdrop = MenuItem::create(veil, nullptr, std::move(onTap));
    backdrop->setPosition(winSize.center());
    return backdrop;
}

SpritePtr makeSpinner() {
    constexpr float kDegreesPerSecond = 180;
    SpritePtr spinner = Sprite::fromFrame("Loading_object_01.png");
    spinner->run(repeatForever(rotateBy(1, kDegreesPerSecond)));
    return spinner;
}

SpritePtr stretchedOverWindow(SpritePtr picture) {
    const Size size = picture->contentSize();
    // The scale divides by the picture's size, so it is left alone when there is no picture.
    if (picture->hasPicture()) picture->setScale(winSize.width / size.width, winSize.height / size.height);
    picture->setPosition(winSize.center());
    return picture;
}
