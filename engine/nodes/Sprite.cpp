/*
 * Shows a frame, a part of a texture, as one quad, whole or cut to a window. The makers that take
 * a picture go through `setFrame`, which sets the content size and may keep the old frame while
 * the new one decodes. Plain sprites and progress bars both end in `drawWithin`, which handles
 * trimming, mirroring and clipping together.
 */
#include "engine/nodes/Sprite.h"

#include <algorithm>

#include "engine/draw/Caches.h"
#include "engine/draw/DrawList.h"

namespace engine {

SpritePtr Sprite::create() {
    return std::make_shared<Sprite>();
}

SpritePtr Sprite::fromFile(std::string_view file) {
    return fromTexture(textureCache().load(file));
}

SpritePtr Sprite::fromFile(std::string_view file, Rect rect) {
    return fromFrame(SpriteFrame::of(textureCache().load(file), rect));
}

SpritePtr Sprite::fromFrame(std::string_view frameName) {
    return fromFrame(frameCache().find(frameName));
}

SpritePtr Sprite::fromFrame(FramePtr frame) {
    SpritePtr sprite = create();
    sprite->setFrame(std::move(frame));
    return sprite;
}

SpritePtr Sprite::fromTexture(TexturePtr texture) {
    SpritePtr sprite = create();
    sprite->setTexture(std::move(texture));
    return sprite;
}

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

void Sprite::setFrame(FramePtr frame) {
    if (!frame) return;
    frame->texture->expect();
    // Only a frame that was in view is kept. If A shows and B, then C are set before B has
    // decoded, A stays, as B was never drawn.
    if (!_previous && _frame && isOnStage() && frame->texture->isDecoding()) _previous = _frame;
    // The size changes at once, even while the old picture is still drawn, so layout need not wait
    // for decoding.
    setContentSize(frame->size);
    _frame = std::move(frame);
}

void Sprite::setFrame(std::string_view frameName) {
    setFrame(frameCache().find(frameName));
}

void Sprite::setTexture(TexturePtr texture) {
    if (texture) setFrame(SpriteFrame::of(texture, {{}, texture->layoutSize()}));
}

void Sprite::draw(DrawList& list, const Affine& world, float opacity) {
    if (!_frame) return;
    if (_previous && !_frame->texture->isDecoding()) _previous.reset();
    if (!_previous) return drawWithin({{}, _frame->size}, list, world, opacity);
    // `drawWithin` reads `_frame`, so the old frame takes its place for this one call and is
    // swapped back right after.
    std::swap(_frame, _previous);
    drawWithin({{}, _frame->size}, list, world, opacity);
    std::swap(_frame, _previous);
}

void Sprite::drawWithin(const Rect& window, DrawList& list, const Affine& world, float opacity) const {
    Rect whole = _frame->placement;
    Rect source = _frame->source;
    if (_flippedX) {
        // Mirrors the placement within the full frame: at 10 to 40 of 100 it moves to 60 to 90.
        // The source then starts at its right edge with a negative width, which reads it
        // backwards.
        whole.origin.x = _frame->size.width - whole.maxX();
        source = {source.maxX(), source.minY(), -source.size.width, source.size.height};
    }
    if (_flippedY) {
        whole.origin.y = _frame->size.height - whole.maxY();
        source = {source.minX(), source.maxY(), source.size.width, -source.size.height};
    }

    const Vec2 low{std::max(whole.minX(), window.minX()), std::max(whole.minY(), window.minY())};
    const Vec2 high{std::min(whole.maxX(), window.maxX()), std::min(whole.maxY(), window.maxY())};
    // Past this check the placement has a positive width and height, so the divisions below are
    // sound.
    if (low.x >= high.x || low.y >= high.y) return;
    const Rect area{low, {high.x - low.x, high.y - low.y}};
    const Vec2 density{source.size.width / whole.size.width, source.size.height / whole.size.height};
    // The negative density of a mirrored source makes the same formula step back from its far
    // edge. Rows count from the top: with a placement 100 high and a window reaching up to 30,
    // reading starts 70 down.
    const Rect part{source.minX() + (low.x - whole.minX()) * density.x,
                    source.minY() + (whole.maxY() - high.y) * density.y, area.size.width * density.x,
                    area.size.height * density.y};
    list.addQuad(_frame->texture, part, area, world, DrawList::tintOf(color(), opacity), _blend);
}

std::shared_ptr<ProgressBar> ProgressBar::create(const SpritePtr& sprite, Direction direction) {
    auto bar = std::make_shared<ProgressBar>();
    // Takes over the frame alone; the sprite's flips, blend and colour are not copied.
    if (sprite) bar->setFrame(sprite->frame());
    bar->_direction = direction;
    return bar;
}

void ProgressBar::setPercentage(float percent) {
    // Written so that a percentage that is not a number also becomes 0.
    _percentage = percent > 0 ? std::min(percent, 100.f) : 0;
}

void ProgressBar::draw(DrawList& list, const Affine& world, float opacity) {
    if (!hasPicture()) return;
    const Size full = frame()->size;
    Rect window{{}, full};
    const bool across = _direction == Direction::Rightward || _direction == Direction::Leftward;
    (across ? window.size.width : window.size.height) *= _percentage / 100;
    // The window grows from the right edge: a bar 200 wide at 25 % shows 150 to 200. Downward
    // likewise grows from the top.
    if (_direction == Direction::Leftward) window.origin.x = full.width - window.size.width;
    if (_direction == Direction::Downward) window.origin.y = full.height - window.size.height;
    drawWithin(window, list, world, opacity);
}

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height) {
    auto canvas = std::make_shared<RenderTexture>();
    canvas->setTexture(Texture::forPainting({width, height}));
    return canvas;
}

// Relies on the paintable texture that `create` has set as the frame.
DrawList& RenderTexture::paint() {
    return frame()->texture->paint();
}

}  // namespace engine
