/*
 * Plays the free-spins announcement as a chain of timed steps: the banner drops in, a tap is
 * awaited, everything fades, and the reel field is told to go on. The layer sits at the window's
 * centre, so its children are placed relative to that point. Taps are accepted only between the
 * banner's arrival and the first tap, so the chain runs once. At the end the layer removes itself.
 */
#include "popups/FreeSpinsWait.h"

#include "core/Audio.h"
#include "core/Effects.h"
#include "popups/Pieces.h"
#include "reels/GameFieldView.h"

using namespace engine;
using namespace popup;

std::shared_ptr<FreeSpinsWait> FreeSpinsWait::initWithNumSpins(int spins, Node& scene) {
    return scene.addChild(createNode<FreeSpinsWait>(spins), kOverlayZ);
}

bool FreeSpinsWait::init(int spins) {
    frameCache().addSheet("congratsfree.plist");
    setPosition(winSize.center());

    backdrop = addAt(*this, makeWaitingBackdrop(), {});
    backdrop->setOpacity(0);
    tapAnywhere = addAt(*this, makeTapAnywhere([this] { tapAction(); }), {});
    tapAnywhere->setEnabled(false);
    addBanner(spins);
    // Measured from the banner, which therefore has to be built first.
    const Vec2 underBanner{0, -0.45f * banner->boundingBox().size.height};
    prompt = addLabel(*this, "fonts/PauseBigBlue.fnt", "TAP TO START...", underBanner, 0.5f);
    prompt->setOpacity(0);

    after(0.3f, [this] { beginAnimations(); });
    return true;
}

void FreeSpinsWait::addBanner(int spins) {
    banner = addFrame(*this, "congrats_freespins", {}, fScaleN, 1);
    // Starts the banner above the window's top edge, out of sight until beginAnimations brings it
    // down.
    banner->setPositionY(winSize.height + banner->boundingBox().size.height);
    banner->setCascadeOpacity(true);

    const Size size = banner->contentSize();
    const Vec2 countAt = size.at(0.5f, 0.26f);
    // Only a whole award has a picture. Spins left over from an abandoned series make any other number.
    const std::string picture = fmt::format("congrats_freespins_{}", spins);
    const NodePtr count = frameCache().has(picture) ? NodePtr(Sprite::fromFrame(picture))
                                                    : Label::bitmap("fonts/fsi_kounter.fnt", std::to_string(spins));
    addAt(*banner, count, countAt, 1.1f)->run(throb(0.8f, 1.1f, 0.8f));
    particles = {addAt(*banner, createAutoRemoveParticle("Particles/Congrats_Fire.plist"), size.at(0.132f, 0.385f)),
                 addAt(*banner, createAutoRemoveParticle("Particles/Congrats_Fire.plist"), size.at(0.868f, 0.385f)),
                 addAt(*banner, createAutoRemoveParticle("Particles/Congrats_Freespins.plist"), countAt)};
}

void FreeSpinsWait::beginAnimations() {
    playEffect(Sound::FeatureReveal);
    backdrop->run(fadeIn(0.3f));
    banner->run(easeExponentialOut(moveTo(0.7f, banner->contentSize().at(0, 0.25f))));
    prompt->run(fadeIn(0.7f));
    after(0.6f, [] { playEffect(Sound::FreeSpins); });
    // Matches the banner's 0.7 seconds, so a tap left over from the reels cannot dismiss an
    // announcement that has not yet arrived.
    after(0.7f, [this] { tapAnywhere->setEnabled(true); });
}

void FreeSpinsWait::tapAction() {
    // Comes first, because a second tap would schedule exitDo again and start the spins twice.
    tapAnywhere->setEnabled(false);
    playEffect(Sound::TapToStartFeature);
    backdrop->run(sequence(delay(0.3f), fadeOut(0.3f)));
    banner->run(sequence(fadeOut(0.3f), removeSelf()));
    prompt->run(fadeOut(0.3f));
    for (const ParticlesPtr& emitter : particles) emitter->stopEmitting();
    // Just after the backdrop's fade, which ends at 0.6 seconds: 0.3 of delay and 0.3 of fading.
    after(0.65f, [this] { exitDo(); });
}

void FreeSpinsWait::exitDo() {
    if (GameFieldView* field = GameFieldView::sharedFieldView()) field->dismissBigSpinSprites();
    after(0.8f, [this] {
        // The field is looked up again because it may have gone during the 0.8 seconds of waiting.
        if (GameFieldView* field = GameFieldView::sharedFieldView()) field->invokeBigSpinEndBlock();
        textureCache().removeUnused();
        // Stays last, since the layer may be destroyed once its parent lets go of it.
        removeFromParent();
    });
}
