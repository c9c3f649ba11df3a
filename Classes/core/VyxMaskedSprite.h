#pragma once

#include "engine/nodes/Sprite.h"

/// Shows its children where a mask is transparent and hides them under its opaque parts.
///
/// The node is as large as the scaled mask and centred on its position, so its children count from the mask's lower
/// left corner. Its own anchor, scale and rotation play no part. Hidden children still get actions and touches.
class VyxMaskedSprite : public engine::Node {
public:
    /// Scale the mask first: that fixes the size for good.
    static std::shared_ptr<VyxMaskedSprite> initWithMaskSprite(engine::SpritePtr mask);
    bool init(engine::SpritePtr mask);

    engine::Affine toParent() const override;
    void visit(engine::DrawList& list, const engine::Affine& parentToWorld, float parentOpacity) override;

private:
    engine::SpritePtr maskSprite;
    std::shared_ptr<engine::RenderTexture> maskTexture;
};
