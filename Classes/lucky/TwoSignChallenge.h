#pragma once

#include "lucky/LuckyChallenge.h"

/// What the elephant, the shovels and the chests share: in place of the single hint a question sign bobs over each
/// object, and the medal grows out of nothing.
class TwoSignChallenge : public LuckyChallenge {
protected:
    using LuckyChallenge::LuckyChallenge;

    virtual engine::SpritePtr makeSign() const;
    /// Gives a side's sign its place of rest.
    void placeSign(Side side, engine::Vec2 home);
    /// In window pixels.
    engine::Size signSize() const { return _signs.left->contentSize() * sceneScale; }

private:
    void animateCoinAt(engine::Vec2 picked) override;
    void makeCTA() override;
    void reShowCTA(float wait) override;
    void beginCTAAnimation() override;
    void chooseDisapear() override;
    void animateCTAAndNextRoud(float wait) override;

    BySide<engine::SpritePtr> _signs;
    BySide<engine::Vec2> _signHomes;
};
