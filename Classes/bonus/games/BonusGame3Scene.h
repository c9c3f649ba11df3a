#pragma once

#include "bonus/PickScene.h"
#include "core/VyxOribitsMovement.h"

/// The firefly game. Ten fireflies circle through six rings, and a tap on a ring catches the one that is inside it.
/// A miss costs nothing.
class BonusGame3Scene : public PickScene, private VyxOribitsMovement::Owner {
public:
    BonusGame3Scene();

private:
    struct Firefly : engine::Node {
        engine::SpritePtr body;
        float wingPace = 1;
    };

    void initBegin() override;
    void addRings();
    engine::NodePtr particleBlock() override;
    void particleUserData(const _particle& particle, engine::Node& node) override;

    void beginAnimations() override;
    void fadeInRing(int ring);
    void pulseCTA() override;
    void fadeCTA() override;
    void playCountTick() override {}

    /// Lights the rings in which a tap would catch a firefly.
    void update(float seconds) override;
    /// The first firefly inside a ring; null when there is none.
    Firefly* fireflyIn(int ring) const;
    void catchAction(int ring);
    void makePaymentOrFrogWithSprite(int ring);

    std::shared_ptr<VyxOribitsMovement> fireflyOrbit;
    std::vector<std::shared_ptr<Firefly>> fireflies;
    std::vector<engine::SpritePtr> ringGlows;
};
