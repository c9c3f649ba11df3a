#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A picture, anchored at its centre. The makers never return null: a missing file or frame is logged and gives an
/// empty sprite of size 0, which `hasPicture` tells.
class Sprite : public Node {
public:
    static SpritePtr create();
    static SpritePtr fromFile(std::string_view file);
    /// `rect` is in the picture's pixels from its top left, and may exceed it.
    static SpritePtr fromFile(std::string_view file, Rect rect);
    static SpritePtr fromFrame(std::string_view frameName);
    static SpritePtr fromFrame(FramePtr frame);
    static SpritePtr fromTexture(TexturePtr texture);

    Sprite();

    bool hasPicture() const { return _frame != nullptr; }
    const FramePtr& frame() const { return _frame; }
    /// These also set the content size. A missing picture leaves the sprite as it is. On stage, the old picture stays
    /// in view until the new one has decoded, rather than hold up the frame.
    void setFrame(FramePtr frame);
    void setFrame(std::string_view frameName);
    void setTexture(TexturePtr texture);

    /// Mirrors the picture but not the children.
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    void setBlend(Blend blend) { _blend = blend; }

protected:
    void draw(DrawList& list, const Affine& world, float opacity) override;
    /// Draws what lies within `window`, a rectangle in content space.
    void drawWithin(const Rect& window, DrawList& list, const Affine& world, float opacity) const;

private:
    FramePtr _frame;
    /// Shown in place of `_frame` while its picture decodes.
    FramePtr _previous;
    Blend _blend = Blend::Normal;
    bool _flippedX = false;
    bool _flippedY = false;
};

/// Groups the sprites of one sheet. Any consecutive sprites of one texture share a draw call anyway; what a batch
/// adds is that an ancestor's fade stops at it.
class SpriteBatch : public Node {
public:
    static std::shared_ptr<SpriteBatch> create() { return std::make_shared<SpriteBatch>(); }
    void cascadeOpacityThroughout() override {}
};

/// A sprite of which only a part shows.
class ProgressBar : public Sprite {
public:
    enum class Direction { Rightward, Leftward, Upward, Downward };

    /// Shows the picture of `sprite`, starting at 0 %.
    static std::shared_ptr<ProgressBar> create(const SpritePtr& sprite, Direction direction = Direction::Rightward);

    float percentage() const { return _percentage; }
    /// Clamped to 0..100.
    void setPercentage(float percent);

protected:
    void draw(DrawList& list, const Affine& world, float opacity) override;

private:
    Direction _direction = Direction::Rightward;
    float _percentage = 0;
};

/// A sprite whose picture is drawn by the game, at any time outside or inside the draw pass.
class RenderTexture : public Sprite {
public:
    static std::shared_ptr<RenderTexture> create(int width, int height);

    /// Clears the picture and returns the list to draw the new one into, with the origin at its lower left:
    /// `child->visit(texture->paint(), {}, 1)`. Only the last painting before a frame costs anything.
    DrawList& paint();
};

}  // namespace engine
