/*
 * Paints the children into an off-screen texture, erases from it with the mask, and draws the
 * result in the node's place. The mask goes last because erasing affects only what is already
 * painted.
 */
#include "core/VyxMaskedSprite.h"

#include "engine/draw/DrawList.h"

using namespace engine;

std::shared_ptr<VyxMaskedSprite> VyxMaskedSprite::initWithMaskSprite(SpritePtr mask) {
    return createNode<VyxMaskedSprite>(std::move(mask));
}

bool VyxMaskedSprite::init(SpritePtr mask) {
    maskSprite = std::move(mask);
    const Size size = maskSprite->boundingBox().size;
    maskSprite->setBlend(Blend::Erase);
    maskSprite->setPosition(size.center());
    maskTexture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    maskTexture->setAnchor({});
    setContentSize(maskTexture->contentSize());
    return true;
}

Affine VyxMaskedSprite::toParent() const {
    // Shifts the children's origin from centre to corner: with a 200 by 100 mask, position (300,
    // 200) gives (200, 150).
    return {.offset = position() - maskTexture->contentSize().center()};
}

void VyxMaskedSprite::visit(DrawList& list, const Affine& parentToWorld, float parentOpacity) {
    if (!isVisible()) return;
    DrawList& painting = maskTexture->paint();
    // The texture gets position and opacity below.
    for (const NodePtr& child : children()) child->visit(painting, {}, 1);
    if (painting.batches().empty()) return;
    maskSprite->visit(painting, {}, 1);
    maskTexture->setOpacity(opacity());
    maskTexture->visit(list, parentToWorld * toParent(), parentOpacity);
}
