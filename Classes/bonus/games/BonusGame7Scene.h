#pragma once

#include "bonus/PickScene.h"
#include "core/VyxOribitsMovement.h"

class BGOyster;
class Seahorse;

/// The seahorse game. Eight seahorses swim over three oysters; each one that the player drags into an oyster is eaten
/// and leaves a prize, until an oyster only burps.
class BonusGame7Scene : public PickScene, private VyxOribitsMovement::Owner {
public:
    BonusGame7Scene();

private:
    void initBegin() override;
    engine::NodePtr particleBlock() override;
    void particleUserData(const _particle& particle, engine::Node& node) override;
    void pulseCTA() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    /// Ends the drag: the seahorse is fed to `oyster`, or let go when that is null.
    void release(BGOyster* oyster);

    void beginPayoutOysterIndex(BGOyster& oyster);
    void burp(const BGOyster& oyster);
    void continueAfterPayment();

    std::shared_ptr<VyxOribitsMovement> seahorseOrbit;
    std::vector<std::shared_ptr<Seahorse>> seahorses;
    std::vector<std::shared_ptr<BGOyster>> oysters;
    /// The one under the finger; null when there is none.
    std::shared_ptr<Seahorse> heldSeahorse;
    std::shared_ptr<Seahorse> lastFed;
    /// Set from a feed to the end of its payout.
    bool touchLock = false;
};
