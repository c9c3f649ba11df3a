/*
 * Draws small scenes and reads the pixels back, to check both that a frame looks right and that
 * little was drawn for it. A test builds nodes under the scene, calls render(), which ticks and
 * takes a screenshot, and then asks at() for colours. The cost is read from runtime.draw() or from
 * the growth of Renderer::pixelsFilled() over a frame, often after still frames that let the
 * renderer keep pictures. renderAndCompare() ties the two together by drawing the same scene again
 * without kept pictures.
 */
#include "engine/draw/DrawList.h"
#include "engine/draw/Renderer.h"
#include "tests/engine/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Allows 2 levels a channel for the rounding in blends, and leaves alpha out.
MATCHER_P3(IsColor, red, green, blue, "") {
    return std::abs(arg[0] - red) <= 2 && std::abs(arg[1] - green) <= 2 && std::abs(arg[2] - blue) <= 2;
}

class Drawing : public Stage {
protected:
    static constexpr Color kRed{255, 0, 0};
    static constexpr Color kGreen{0, 255, 0};
    static constexpr Color kBlue{0, 0, 255};

    // The area is in the parent's coordinates, with y upwards. The boxes tint one shared 2 by 2
    // texture, so they can go into the same draw call. A test that needs more calls has to give
    // its sprites textures of their own.
    SpritePtr box(Color color, Rect area) {
        SpritePtr sprite = Sprite::fromFrame(SpriteFrame::of(white, {{}, area.size}));
        sprite->setColor(color);
        sprite->setPosition(area.center());
        return sprite;
    }

    void render() {
        tick();
        picture = runtime.screenshot();
    }

    /// Renders a frame, and tells by how much at most it differs from the same frame drawn afresh.
    int renderAndCompare() {
        // The second render() overwrites the picture, so what at() reads after this call is the
        // frame drawn afresh and not the kept one. Both renders tick, so the scene must stand
        // still here. Keeping is switched on again at the end, for the frames that follow.
        render();
        const Image kept = picture;
        Renderer::setKeepsPictures(false);
        render();
        Renderer::setKeepsPictures(true);
        int most = 0;
        for (std::size_t at = 0; at < kept.pixels.size(); ++at)
            most = std::max(most, std::abs(kept.pixels[at] - picture.pixels[at]));
        return most;
    }

    std::array<int, 3> at(int x, int y) const {
        // Rows are stored from the top while y counts from the bottom, so y = 0 reads row kSide -
        // 1. A pixel takes 4 bytes, of which alpha is not returned.
        const auto* pixel = &picture.pixels[((kSide - 1 - y) * kSide + x) * 4ul];
        return {pixel[0], pixel[1], pixel[2]};
    }

    /// Red above, blue below.
    void writeFlag(const std::string& name) {
        Image flag = plain(20, 10, {255, 0, 0, 255});
        const Image lower = plain(20, 10, {0, 0, 255, 255});
        flag.pixels.insert(flag.pixels.end(), lower.pixels.begin(), lower.pixels.end());
        flag.height = 20;
        ASSERT_TRUE(flag.savePng(assets.path() / name));
    }

    TexturePtr white = Texture::fromImage(plain(2, 2, {255, 255, 255, 255}));
    Image picture;
};

TEST_F(Drawing, OrderFollowsZAndOneTextureIsOneCall) {
    const SpritePtr parent = scene->addChild(box(kRed, {10, 10, 40, 40}));
    // The green box spans x 40 to 60 and its red parent ends at 50, so x = 45 shows that a
    // negative z puts a child behind its own parent.
    parent->addChild(box(kGreen, {30, 0, 20, 20}), -1);
    const SpritePtr first = parent->addChild(box(kBlue, {0, 0, 10, 10}), INT_MAX);
    parent->addChild(box(kWhite, {0, 0, 10, 10}), INT_MAX);
    render();
    EXPECT_THAT(at(45, 15), IsColor(255, 0, 0));
    EXPECT_THAT(at(55, 15), IsColor(0, 255, 0));
    EXPECT_THAT(at(15, 15), IsColor(255, 255, 255));
    // The four boxes share one texture, so their order has to hold within a single call.
    EXPECT_EQ(runtime.draw(), 1);

    // Setting the same z again puts the node last among its equals, so blue is now drawn over
    // white.
    first->setZOrder(INT_MAX);
    parent->setRotation(90);
    render();
    EXPECT_THAT(at(15, 45), IsColor(0, 0, 255)) << "clockwise takes the lower left corner to the upper left";
}

// The boxes of the other tests reach beyond their texture, which a software renderer draws by another path.
TEST_F(Drawing, FramesOfASheetAreTintedEvenly) {
    const TexturePtr sheet = Texture::fromImage(plain(256, 256, {255, 255, 255, 255}));
    for (const int x : {25, 75}) {
        const SpritePtr sprite = scene->addChild(Sprite::fromFrame(SpriteFrame::of(sheet, {40, 40, 60, 120})));
        sprite->setScale(0.7f);
        sprite->setPosition(x, 50);
        sprite->setColor({0, 100, 200});
        sprite->setOpacity(128);
    }
    render();
    render();  // The very first frame does not take that path.
    // Opacity 128 over black halves the tint: 100 * 128 / 255 = 50 and 200 * 128 / 255 = 100.
    EXPECT_THAT(at(10, 20), IsColor(0, 50, 100));
    EXPECT_THAT(at(90, 80), IsColor(0, 50, 100));
}

TEST_F(Drawing, BlendsAndOpacity) {
    scene->addChild(ColorLayer::create({100, 100, 100}));
    int x = 0;
    for (const Blend blend : {Blend::Normal, Blend::Additive}) {
        const SpritePtr sprite = scene->addChild(box({200, 0, 0}, {x += 10, 0, 10, 10}));
        sprite->setBlend(blend);
        sprite->setOpacity(128);
    }
    const NodePtr faded = scene->addChild(Node::create());
    faded->addChild(box(kWhite, {50, 0, 10, 10}));
    faded->addChild(SpriteBatch::create())->addChild(box(kWhite, {60, 0, 10, 10}));
    faded->cascadeOpacityThroughout();
    faded->setOpacity(0);
    render();
    // Over the grey of 100, the normal blend gives 200 * 128 / 255 + 100 * 127 / 255 = 150, and
    // the additive one adds its 100 to the full 100.
    EXPECT_THAT(at(15, 5), IsColor(150, 50, 50));
    EXPECT_THAT(at(25, 5), IsColor(200, 100, 100));
    EXPECT_THAT(at(55, 5), IsColor(100, 100, 100));
    EXPECT_THAT(at(65, 5), IsColor(255, 255, 255)) << "a fade stops at a batch";
}

TEST_F(Drawing, AMaskErasesWhereItIsOpaque) {
    scene->addChild(ColorLayer::create(kBlue));
    const auto canvas = scene->addChild(RenderTexture::create(kSide, kSide));
    canvas->setAnchor({});
    DrawList& list = canvas->paint();
    // These sprites are painted straight into the list and never join the scene. The red box is
    // let go at the end of this statement, before the frame is drawn, so the list has to hold what
    // it needs of it. The mask must come after the red, since it erases what the canvas already
    // has. It leaves the blue layer beneath the canvas alone, which then shows through.
    box(kRed, {0, 20, 100, 80})->visit(list, {}, 1);
    const SpritePtr mask = box(kWhite, {0, 0, 50, 100});
    mask->setBlend(Blend::Erase);
    mask->visit(list, {}, 1);
    render();
    EXPECT_THAT(at(75, 90), IsColor(255, 0, 0));
    EXPECT_THAT(at(75, 10), IsColor(0, 0, 255));
    EXPECT_THAT(at(25, 90), IsColor(0, 0, 255));
}

TEST_F(Drawing, ClipsNestAndEnd) {
    const auto outer = scene->addChild(ClippingNode::create(box(kWhite, {0, 0, 50, 100})));
    outer->addChild(ColorLayer::create(kRed));
    // The inner stencil is 100 wide, but x = 75 stays black, since a nested clip can only narrow
    // the outer one.
    outer->addChild(ClippingNode::create(box(kWhite, {0, 0, 100, 50})))->addChild(ColorLayer::create(kGreen));
    // Half of this box lies to the right of the outer stencil, so x = 55 shows that the clip has
    // ended for later siblings.
    scene->addChild(box(kBlue, {40, 90, 20, 10}));
    render();
    EXPECT_THAT(at(25, 25), IsColor(0, 255, 0));
    EXPECT_THAT(at(25, 75), IsColor(255, 0, 0));
    EXPECT_THAT(at(75, 25), IsColor(0, 0, 0));
    EXPECT_THAT(at(55, 95), IsColor(0, 0, 255));
}

// What lies beneath a modal is kept in pictures while it stands still, and what moves there still shows.
TEST_F(Drawing, AModalKeepsWhatLiesBeneathAndShowsWhatMoves) {
    scene->addChild(ColorLayer::create(kRed));
    const SpritePtr moving = scene->addChild(box(kGreen, {0, 0, 20, 20}));
    const SpritePtr over = scene->addChild(box(kBlue, {0, 0, 30, 30}));
    over->setOpacity(128);
    // Each of these has a texture of its own and so adds to the calls of a frame drawn afresh. If
    // they shared one, there would be few calls left to save.
    for (int other = 0; other < 4; ++other) {
        const TexturePtr texture = Texture::fromImage(plain(2, 2, {255, 255, 255, 255}));
        scene->addChild(Sprite::fromFrame(SpriteFrame::of(texture, {0, 0, 5, 5})))->setPosition(90, 10 + 20 * other);
    }
    scene->addChild(UnderlayEnd::create());
    const SpritePtr modal = scene->addChild(box(kWhite, {60, 60, 20, 20}));
    Renderer::setKeepsPictures(false);
    render();
    const int drawnAfresh = runtime.draw();
    Renderer::setKeepsPictures(true);
    for (int frame = 0; frame < 3; ++frame) render();
    EXPECT_LT(runtime.draw(), drawnAfresh) << "a still underlay comes from pictures";
    EXPECT_THAT(at(10, 10), IsColor(0, 127, 128)) << "half blue over green";

    // The green box leaves (10, 10) on the first step, so the half blue there must now lie over
    // red. A stale picture would still show 127 of green.
    for (const float x : {40.f, 50.f}) {
        moving->setPosition(x, 10);
        render();
        EXPECT_THAT(at(static_cast<int>(x), 10), IsColor(0, 255, 0));
        EXPECT_THAT(at(10, 10), IsColor(127, 0, 128)) << "half blue over red";
    }
    over->setPosition(70, 70);
    modal->setPosition(20, 80);
    for (int frame = 0; frame < 3; ++frame) {
        render();
        EXPECT_THAT(at(70, 70), IsColor(127, 0, 128));
        EXPECT_THAT(at(20, 80), IsColor(255, 255, 255));
        EXPECT_THAT(at(50, 10), IsColor(0, 255, 0));
    }
}

// Beneath a modal and in a painted texture, what changes is drawn again within its own box, and from the topmost
// quad that is opaque all over it: a sparkle under veils, a clock that ticks in a corner, a flicker inside a clip on
// a window, which a clip above the modal would show too. The frames come out as drawn whole.
TEST_F(Drawing, WhatChangesIsDrawnAgainOnlyWhereItChanged) {
    // In the second pass the clip comes after the end of the underlay, so it is painted above the
    // modal and is no part of what is kept beneath.
    for (const bool beneath : {true, false}) {
        scene->removeAllChildren();
        scene->addChild(ColorLayer::create(kRed));
        const SpritePtr sparkle = scene->addChild(box(kGreen, {10, 10, 6, 6}));
        const SpritePtr clock = scene->addChild(box(kBlue, {84, 84, 6, 6}));
        for (int veil = 0; veil < 4; ++veil) scene->addChild(ColorLayer::create(kBlack))->setOpacity(50);
        scene->addChild(box(kWhite, {15, 15, 70, 70}));
        if (!beneath) scene->addChild(UnderlayEnd::create());
        const auto clip = scene->addChild(ClippingNode::create(box(kWhite, {20, 20, 60, 60})));
        clip->addChild(box(kBlue, {0, 0, 100, 100}));
        const SpritePtr flicker = clip->addChild(box(kWhite, {30, 30, 30, 30}));
        if (beneath) scene->addChild(UnderlayEnd::create());
        // The red layer and the four veils, drawn whole, would alone fill five windows, well above
        // either bound.
        constexpr double kWindow = kSide * kSide;
        // The kept picture is copied whole, and so is the clip's above the modal.
        const double most = beneath ? 2 * kWindow : 2 * kWindow + 60 * 60;
        // The second round starts after renderAndCompare() has switched keeping off and on, so it
        // also checks that the savings come back.
        for (int round = 0; round < 2; ++round) {
            for (int frame = 0; frame < 3; ++frame) render();
            for (int frame = 0; frame < 4; ++frame) {
                sparkle->setPosition(13.f + static_cast<float>(frame), 13);
                clock->setColor(frame % 2 ? kBlue : kGreen);
                flicker->setOpacity(frame % 2 ? kOpaque : 100);
                const double filled = Renderer::pixelsFilled();
                render();
                EXPECT_LT(Renderer::pixelsFilled() - filled, most)
                    << "beneath " << beneath << ", round " << round << ", frame " << frame;
            }
            // A picture drawn within a box may round a filtered edge by a level.
            EXPECT_LE(renderAndCompare(), 1) << "beneath " << beneath << ", round " << round;
        }
        EXPECT_THAT(at(43, 43), IsColor(255, 255, 255));
        // The last frame left the sparkle at x 13 to 19. Each veil lets 205 / 255 of the green
        // through, and four of them 255 * (205 / 255)^4 = 107.
        EXPECT_THAT(at(16, 13), IsColor(0, 107, 0)) << "green under the veils";
    }
}

// Beneath a still end, what lies beneath shows as it was when the end first showed, and costs one copy. It joins a
// scene whose bottom is kept already.
TEST_F(Drawing, AStillEndShowsWhatLiesBeneathAsItWas) {
    scene->addChild(ColorLayer::create(kRed));
    scene->addChild(UnderlayEnd::create());
    const SpritePtr moving = scene->addChild(box(kGreen, {0, 0, 20, 20}));
    for (int frame = 0; frame < 3; ++frame) render();
    const auto end = scene->addChild(UnderlayEnd::create(UnderlayEnd::Beneath::Still));
    const SpritePtr cover = scene->addChild(box(kBlue, {0, 0, 100, 100}));
    cover->setOpacity(128);
    EXPECT_LE(renderAndCompare(), 1) << "its first frame";
    render();
    for (const float x : {40.f, 60.f}) {
        moving->setPosition(x, 10);
        const double filled = Renderer::pixelsFilled();
        render();
        // One copy and the half-clear cover fill two windows. The rest is slack, too little for
        // one more full layer.
        EXPECT_LT(Renderer::pixelsFilled() - filled, 2.1 * kSide * kSide) << x;
        EXPECT_THAT(at(10, 10), IsColor(0, 127, 128)) << x;
        EXPECT_THAT(at(static_cast<int>(x), 10), IsColor(127, 0, 128)) << x;
    }
    // Hiding the end lifts its hold: the green box now shows at 60, where it has moved meanwhile,
    // and no longer at 10.
    end->setVisible(false);
    render();
    EXPECT_THAT(at(10, 10), IsColor(127, 0, 128));
    EXPECT_THAT(at(60, 10), IsColor(0, 127, 128));
}

// A large picture is drawn only where it shows, and nothing that an opaque one hides: what moves beneath it spoils
// no kept picture, what moves out from under it shows on the next frame, and every frame comes out as drawn whole.
TEST_F(Drawing, NothingIsDrawnThatCannotBeSeen) {
    // A frame, clear but for a red border two texels wide.
    Image border = plain(80, 80, {});
    paintWhere(border, {255, 0, 0, 255}, [](int x, int y) { return std::min({x, y, 79 - x, 79 - y}) < 2; });
    scene->addChild(ColorLayer::create(kBlue));
    const SpritePtr moving = scene->addChild(box(kGreen, {40, 40, 10, 10}));
    scene->addChild(box(kWhite, {20, 20, 60, 60}));
    scene->addChild(UnderlayEnd::create());
    const SpritePtr glow =
        scene->addChild(Sprite::fromFrame(SpriteFrame::of(Texture::fromImage(std::move(border)), {0, 0, 80, 80})));
    // Scaled to 90, the picture spans 5 to 95 and its border is 2 * 90 / 80 = 2.25 pixels wide, so
    // x = 6 is red and x = 12 is already clear.
    glow->setScale(90.f / 80);
    glow->setPosition(50, 50);
    // The pictures beneath grow to hold all that stays still, once it has for a while.
    for (int frame = 0; frame < 40; ++frame) render();
    const int still = runtime.draw();

    // The box now spans x 50 to 60 and y 40 to 50, still wholly under the white one from 20 to 80.
    // Later, at x 9 to 19, it stands just beside it.
    moving->setPosition(55, 45);
    render();
    EXPECT_EQ(runtime.draw(), still) << "what moves under an opaque picture is not drawn";
    const double filled = Renderer::pixelsFilled();
    render();
    EXPECT_LT(Renderer::pixelsFilled() - filled, 2 * (kSide * kSide + 90 * 90 / 2)) << "the clear middle is not drawn";
    EXPECT_THAT(at(50, 50), IsColor(255, 255, 255));
    EXPECT_THAT(at(6, 50), IsColor(255, 0, 0));
    EXPECT_THAT(at(12, 50), IsColor(0, 0, 255));

    moving->setPosition(14, 50);
    render();
    EXPECT_THAT(at(12, 50), IsColor(0, 255, 0)) << "out from under it";
    for (const int opacity : {200, 90}) {
        glow->setOpacity(opacity);
        EXPECT_LE(renderAndCompare(), 1) << "at opacity " << opacity;
        EXPECT_THAT(at(6, 50), IsColor(opacity, 0, 255 - opacity));
    }
}

TEST_F(Drawing, ASeeThroughPictureIsDrawnOnlyAroundAnOpaqueOneAboveIt) {
    // Red on the left and blue on the right, so that a piece drawn from the wrong part of it shows.
    Image glow = plain(40, 40, {0, 0, 255, 128});
    paintWhere(glow, {255, 0, 0, 128}, [](int x, int) { return x < 20; });
    scene->addChild(ColorLayer::create(kGreen));
    const SpritePtr light =
        scene->addChild(Sprite::fromFrame(SpriteFrame::of(Texture::fromImage(std::move(glow)), {0, 0, 40, 40})));
    light->setScale(90.f / 40);
    light->setPosition(50, 50);
    scene->addChild(box(kWhite, {30, 20, 50, 50}));
    // What is known of a picture's parts comes in the frame after it reached the card.
    render();
    for (const bool flipped : {false, true}) {
        for (const int opacity : {255, 150}) {
            light->setFlippedX(flipped);
            light->setOpacity(opacity);
            const double filled = Renderer::pixelsFilled();
            render();
            // Green, light and white drawn whole come to kSide * kSide + 8100 + 2500. The bound is
            // 1600 lower, so at least that much has to be left out. It does not ask for the full
            // 2500 under the white box, which leaves room for pieces cut a little larger than what
            // shows.
            EXPECT_LT(Renderer::pixelsFilled() - filled, kSide * kSide + 90 * 90 - 40 * 40 + 50 * 50)
                << "flipped " << flipped << ", at opacity " << opacity;
            EXPECT_LE(renderAndCompare(), 1) << "flipped " << flipped << ", at opacity " << opacity;
            EXPECT_THAT(at(50, 50), IsColor(255, 255, 255));
        }
    }
}

// The kept picture beneath a modal is not copied where an opaque picture over it hides it, wherever that one moves,
// and what is blended over both edges comes out as drawn whole.
TEST_F(Drawing, AKeptPictureIsNotCopiedUnderAnOpaquePictureAboveIt) {
    scene->addChild(ColorLayer::create(kRed));
    scene->addChild(box(kGreen, {10, 10, 20, 20}));
    scene->addChild(UnderlayEnd::create());
    const SpritePtr board = scene->addChild(box(kWhite, {20, 20, 60, 60}));
    // This box spans x 10 to 30, across the board's left edge, which is at 20 and then at 15. So x
    // = 12 blends with the kept red and x = 28 with the white board.
    const SpritePtr edge = scene->addChild(box(kBlue, {10, 40, 20, 20}));
    edge->setOpacity(128);
    for (const float x : {50.f, 45.f}) {
        board->setPosition(x, 50);
        for (int frame = 0; frame < 3; ++frame) render();
        const double filled = Renderer::pixelsFilled();
        render();
        // The copy without the hidden 3600, the board's 3600 and the edge's 400 make kSide * kSide
        // + 400. A full copy would make it 4000 over the window, where 1800 are allowed.
        EXPECT_LT(Renderer::pixelsFilled() - filled, kSide * kSide + 60 * 60 / 2) << x;
        EXPECT_LE(renderAndCompare(), 1) << x;
        EXPECT_THAT(at(static_cast<int>(x), 50), IsColor(255, 255, 255)) << x;
        EXPECT_THAT(at(12, 50), IsColor(127, 0, 128)) << x;
        EXPECT_THAT(at(28, 50), IsColor(127, 127, 255)) << x;
    }
    EXPECT_THAT(at(78, 50), IsColor(255, 0, 0)) << "uncovered where the board stood";
}

TEST_F(Drawing, APictureCutToWhatShowsKeepsItsSideWhenFlipped) {
    // Clear but for a red bar along its left edge.
    Image bar = plain(80, 40, {});
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 10; ++x)
            std::ranges::copy(std::array<std::uint8_t, 4>{255, 0, 0, 255}, &bar.pixels[(y * 80 + x) * 4ul]);
    const SpritePtr sprite =
        scene->addChild(Sprite::fromFrame(SpriteFrame::of(Texture::fromImage(std::move(bar)), {0, 0, 80, 40})));
    sprite->setPosition(50, 50);
    for (const bool flipped : {false, true}) {
        sprite->setFlippedX(flipped);
        for (int frame = 0; frame < 2; ++frame) render();
        const double filled = Renderer::pixelsFilled();
        render();
        // The bound is the 3200 pixels of the whole picture, so some of it has to be cut away. The
        // red bar alone takes 10 * 40 = 400.
        EXPECT_LT(Renderer::pixelsFilled() - filled, 2 * 80 * 40 / 2) << "flipped " << flipped;
        EXPECT_THAT(at(flipped ? 85 : 15, 50), IsColor(255, 0, 0)) << "flipped " << flipped;
        EXPECT_THAT(at(flipped ? 15 : 85, 50), IsColor(0, 0, 0)) << "flipped " << flipped;
    }
}

TEST_F(Drawing, AStillClipIsPaintedOnceAndAgainWhenItChanges) {
    const auto clip = scene->addChild(ClippingNode::create(box(kWhite, {0, 0, 50, 100})));
    const SpritePtr inside = clip->addChild(box(kGreen, {0, 0, 100, 20}));
    for (int frame = 0; frame < 3; ++frame) render();
    EXPECT_THAT(at(25, 10), IsColor(0, 255, 0));
    const double filled = Renderer::pixelsFilled();
    render();
    EXPECT_LT(Renderer::pixelsFilled() - filled, kSide * kSide) << "only the clipped picture is drawn";

    inside->setColor(kBlue);
    inside->setPosition(50, 50);
    render();
    EXPECT_THAT(at(25, 50), IsColor(0, 0, 255));
    // The clip's old content has to be cleared when it is painted again, or green would remain
    // here.
    EXPECT_THAT(at(25, 10), IsColor(0, 0, 0));
    EXPECT_THAT(at(75, 50), IsColor(0, 0, 0));
}

TEST_F(Drawing, BarsAndLines) {
    const auto bar = scene->addChild(ProgressBar::create(box(kWhite, {0, 0, 100, 10})));
    bar->setAnchor({});
    bar->setPercentage(30);
    scene->addChild(DrawNode::create())->drawSegment({20, 50}, {80, 80}, 4, kGreen);
    render();
    EXPECT_THAT(at(28, 5), IsColor(255, 255, 255));
    EXPECT_THAT(at(32, 5), IsColor(0, 0, 0));
    // At x = 50 the middle of the segment is at y = 65, so 67 is within the stroke and 72 beyond
    // it.
    EXPECT_THAT(at(50, 67), IsColor(0, 255, 0));
    EXPECT_THAT(at(50, 72), IsColor(0, 0, 0));
}

TEST_F(Drawing, ABitmapLabelAlignsItsLines) {
    writeFlag("font.png");
    assets.write("font.fnt",
                 "common lineHeight=20\npage id=0 file=\"font.png\"\n"
                 "char id=65 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=20\n");
    const LabelPtr label = scene->addChild(Label::bitmap("font.fnt", "AAA\nA", Align::Right));
    label->setAnchor({});
    render();
    // Three advances of 20 make the width, and two lines of 20 the height. Aligned to the right,
    // the single A takes x 40 to 60, and the space to its left stays clear.
    EXPECT_EQ(label->contentSize(), Size(60, 40));
    EXPECT_THAT(at(10, 35), IsColor(255, 0, 0));
    EXPECT_THAT(at(50, 5), IsColor(0, 0, 255));
    EXPECT_THAT(at(10, 5), IsColor(0, 0, 0));
}

TEST_F(Drawing, SmallTextComesFromTheSamePlaceOfTheHalfSizePage) {
    ASSERT_TRUE(plain(40, 40, {0, 255, 0, 255}).savePng(assets.path() / "large.png"));
    writeFlag("small.png");
    assets.write("paged.fnt",
                 "common lineHeight=20\npage id=0 file=\"large.png\"\nhalf file=\"small.png\"\n"
                 "char id=65 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=20\n");
    const LabelPtr label = scene->addChild(Label::bitmap("paged.fnt", "A"));
    label->setAnchor({});
    render();
    EXPECT_THAT(at(5, 2), IsColor(0, 255, 0));
    // The glyph's 20 by 20 place in the large page is 10 by 10 in the small one, all of it in the
    // red upper half of the flag. Taking 20 by 20 there too would squeeze the whole flag into the
    // letter and show blue at (5, 2).
    label->setScale(0.5f);
    render();
    EXPECT_THAT(at(5, 2), IsColor(255, 0, 0));
}

TEST_F(Drawing, ATrueTypeLabelShowsItsStrokes) {
    const LabelPtr label = scene->addChild(Label::trueType(ZARNOVA_ASSET_DIR "/fonts/arial.ttf", 90, "Г"));
    label->setAnchor({});
    render();
    // The letter is an upright at the left with an arm at the top, so halfway down it is white at
    // the upright and empty to the right of it.
    EXPECT_THAT(at(12, 40), IsColor(255, 255, 255));
    EXPECT_THAT(at(35, 40), IsColor(0, 0, 0));
}

TEST_F(Drawing, TrimmedFramesKeepTheirPlaceAndOutliveTheirSheet) {
    writeFlag("sheet.png");
    std::string keys;
    // The sheet holds only 20 by 20 of a 50 by 50 source, 30 from its left. No top is given and
    // the flag sits at the upper edge, so it shows at 30 to 50 both ways.
    for (const auto& [key, value] :
         {std::pair{"width", 20}, {"height", 20}, {"left", 30}, {"sourceWidth", 50}, {"sourceHeight", 50}}) {
        keys += fmt::format("<key>{}</key><integer>{}</integer>", key, value);
    }
    assets.write("sheet.plist", "<plist><dict><key>frames</key><dict><key>a flag</key><dict>" + keys +
                                    "</dict></dict></dict></plist>");
    ASSERT_TRUE(frameCache().addSheet("sheet.plist"));
    const SpritePtr sprite = scene->addChild(Sprite::fromFrame("a flag"));
    // The cache lets go of the sheet while the sprite still shows it, so what the sprite holds has
    // to keep the texture alive.
    frameCache().removeSheet("sheet.plist");
    sprite->setAnchor({});
    render();
    EXPECT_THAT(at(40, 45), IsColor(255, 0, 0));

    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    render();
    EXPECT_THAT(at(40, 45), IsColor(0, 0, 0));
    // Flipping also mirrors the flag's place within the 50 by 50 source: it is now at 0 to 20 both
    // ways, upside down, with red at the bottom.
    EXPECT_THAT(at(10, 5), IsColor(255, 0, 0));
    EXPECT_THAT(at(10, 15), IsColor(0, 0, 255));
}

TEST_F(Drawing, AParticleDrawsOnlyThePartOfItsPictureThatIsNotClear) {
    // Clear but for a red square near the top left, which shows a picture turned or flipped.
    Image dot = plain(20, 20, {});
    paintWhere(dot, {255, 0, 0, 255}, [](int x, int y) { return x >= 2 && x < 6 && y >= 2 && y < 6; });
    ASSERT_TRUE(dot.savePng(assets.path() / "dot.png"));
    // One particle at most, emitted fast and living long, so the first frame already has it and
    // the measured one still does.
    std::string keys = "<key>textureFileName</key><string>dot.png</string><key>maxParticles</key><integer>1</integer>";
    for (const auto& [key, value] :
         std::initializer_list<std::pair<const char*, const char*>>{{"emissionRate", "1000"},
                                                                    {"duration", "-1"},
                                                                    {"particleLifespan", "100"},
                                                                    {"startParticleSize", "40"},
                                                                    {"finishParticleSize", "-1"},
                                                                    {"startColorRed", "1"},
                                                                    {"startColorGreen", "1"},
                                                                    {"startColorBlue", "1"},
                                                                    {"startColorAlpha", "1"},
                                                                    {"finishColorRed", "1"},
                                                                    {"finishColorGreen", "1"},
                                                                    {"finishColorBlue", "1"},
                                                                    {"finishColorAlpha", "1"}})
        keys += fmt::format("<key>{}</key><real>{}</real>", key, value);
    assets.write("dot.plist", "<plist><dict>" + keys + "</dict></plist>");
    const ParticlesPtr effect = scene->addChild(ParticleSystem::create("dot.plist"));
    effect->setPosition({50, 50});
    render();
    const double filled = Renderer::pixelsFilled();
    render();
    // The particle covers 30 to 70 either way; its picture is drawn twice as large.
    EXPECT_THAT(at(38, 62), IsColor(255, 0, 0));
    // Three of these are where the square would land if the picture were flipped or turned,
    // mirrored about the centre at 50: 100 - 38 = 62. The last is the clear middle.
    for (const auto& [x, y] : {std::pair{38, 38}, {62, 62}, {62, 38}, {50, 50}})
        EXPECT_THAT(at(x, y), IsColor(0, 0, 0));
    // The square takes 8 * 8 = 64 pixels, against 1600 for the whole picture and the 400 allowed.
    EXPECT_LT(Renderer::pixelsFilled() - filled, 40 * 40 / 4) << "the clear margin is not drawn";
}

TEST_F(Drawing, BadAssetsAreReportedAndNeverRemembered) {
    for (const char* name : {"bad.png", "bad.plist", "bad.fnt", "bad.ttf"}) assets.write(name, "<plist>\x89PNG");
    EXPECT_FALSE(scene->addChild(Sprite::fromFile("bad.png"))->hasPicture());
    EXPECT_FALSE(scene->addChild(ParticleSystem::create("bad.plist"))->isEmitting());
    EXPECT_EQ(scene->addChild(Label::bitmap("bad.fnt", "text"))->contentSize(), Size());
    EXPECT_EQ(scene->addChild(Label::trueType("bad.ttf", 12, "text"))->contentSize(), Size());
    render();
    // The names come out sorted, not in the order of the failures, where bad.png was first.
    EXPECT_THAT(missingAssets(), ElementsAre("bad.fnt", "bad.plist", "bad.png", "bad.ttf"));

    writeFlag("bad.png");
    EXPECT_EQ(Sprite::fromFile("bad.png")->contentSize(), Size(20, 20));
    // The sprite of the statement before is already let go, so the next one must read the new file
    // and not get a remembered picture of 20 by 20.
    ASSERT_TRUE(plain(7, 7, {}).savePng(assets.path() / "bad.png"));
    EXPECT_EQ(Sprite::fromFile("bad.png")->contentSize(), Size(7, 7));
}

TEST_F(Drawing, AShrunkPictureKeepsItsProportionsAndClearPixelsLendNoColour) {
    // Red and clear in turn, two rows of them.
    Image stripes = plain(600, 2, {255, 0, 0, 255});
    // Steps of 8 bytes clear every other pixel. A row of 600 holds a whole number of such steps,
    // so both rows are clear in the same columns.
    for (std::size_t at = 4; at < stripes.pixels.size(); at += 8) std::fill_n(&stripes.pixels[at], 4, 0);
    const Image small = stripes.shrunk(300);
    ASSERT_EQ(std::pair(small.width, small.height), std::pair(300, 1));
    // Two red and two clear pixels become one. Alpha averages to 128, while red stays 255, because
    // the clear pixels' zeros do not count towards the colour. A plain mean of the channels would
    // give 128 of red.
    EXPECT_THAT(std::vector(small.pixels.begin(), small.pixels.begin() + 4), ElementsAre(255, 0, 0, 128));
    EXPECT_EQ(small.pixels.size(), 300u * 4);

    // 2 * 300 / 900 is less than one, and the picture still keeps a column.
    EXPECT_EQ(plain(2, 900, {}).shrunk(300).width, 1);
    EXPECT_EQ(stripes.shrunk(600).pixels, stripes.pixels);
}

}  // namespace
