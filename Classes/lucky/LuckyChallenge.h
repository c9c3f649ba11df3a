#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "lucky/Gamble.h"

class HistoryStrip;

/// The double-up gamble on the last win, laid over the slot scene. It plays the rounds of a `Gamble` on screen, shows
/// the panel with the sum, and at the end hands the sum to the reel field, once.
///
/// Each location has its own staging, a subclass that lays out two objects and says how they open, how a loss looks
/// and, if it differs, how the hint and the medal appear. From the tap a round goes:
///
///     animateTouch1, chooseDisapear; after 0.3 s animateObject(Open); then
///       a win    animateCoinAt, the count-up, animateObject(Closed), animateCTAAndNextRoud
///       a loss   animateFrog, countDownLoss, the end
class LuckyChallenge : public engine::Layer {
public:
    /// Lays the current location's gamble over `parent`. It ends with the reel field's `completeAction`, at once
    /// when its pictures cannot be loaded.
    static void openForLocation(double stake, engine::Node& parent);

    void initWithSumm(double stake, lrHistoryType& history, engine::Node& parent);

protected:
    /// What an object is asked to be: hiding the prize, or out of its way.
    enum class Pose { Closed, Open };

    static constexpr float kObjectSeconds = 0.2f;
    static constexpr int kBackgroundZ = -10;
    /// Of what flies up at a tap and of the hint signs: just above the objects of most stagings.
    static constexpr int kEffectZ = 2;
    static constexpr std::string_view kHintTimer = "hint";

    /// `prefix` starts the names of the background and the hint; `sheets` are files of the location's luck folder.
    LuckyChallenge(std::string prefix, std::vector<std::string> sheets);

    // What every staging supplies.

    /// Adds the two objects and the scenery. The panel and the hint exist by then.
    virtual void layOut() = 0;
    /// Presents a loss at the picked object, and ends with `countDownLoss`.
    virtual void animateFrog(engine::Rect picked) = 0;

    // What a staging may replace.

    /// Runs when the layout has faded in; slides the panel in and starts the first round.
    virtual void beginAnimations();
    virtual void animateTouch1(Side /*side*/) {}
    /// Opens or closes an object and returns the seconds until the round may go on. Before the first round both
    /// objects are asked to close, with a `wait`. Unless replaced, the object fades.
    virtual float animateObject(Side side, Pose pose, float wait);
    /// Presents a win: a medal appears at the picked object and flies to the sum.
    virtual void animateCoinAt(engine::Vec2 picked);

    // The hint that invites a pick, unless replaced a single pulsing caption.
    virtual void makeCTA();
    virtual void reShowCTA(float wait);
    virtual void beginCTAAnimation();
    virtual void chooseDisapear();
    /// Brings the hint back and then calls `playNextRound`.
    virtual void animateCTAAndNextRoud(float wait);

    // What stagings are built from.

    /// Adds a side's object, transparent and disabled: a tap area the size of the picture at its centre.
    engine::MenuItem& addObject(Side side, std::string_view frame, int z, engine::Vec2 scale);
    engine::MenuItem& addObject(Side side, std::string_view frame, int z);
    void fadeInObjects(float seconds);
    engine::MenuItem& objectOn(Side side) const { return side == Side::Left ? *leftObject : *rightObject; }
    engine::Sprite& spriteOn(Side side) const { return side == Side::Left ? *leftSprite : *rightSprite; }

    /// Adds a piece of the background that stands in front of something: stretched like it, and fading in with it.
    void addCover(engine::SpritePtr cover, engine::Vec2 anchor, engine::Vec2 position, int z);
    /// Adds an emitter of the luck folder, at `sceneScale`.
    engine::ParticlesPtr addParticles(std::string_view plist, engine::Vec2 position, int z);
    /// The standing height of the panel in window pixels.
    float panelHeight() const { return topPanel->boundingBox().size.height; }

    /// A medal that grows out of the picked object, in front of everything.
    void growMedalAt(engine::Vec2 picked, float startShare, float seconds, float trailScale = 1);
    /// Adds the frog that mocks a loss. `pattern` names its three frames.
    engine::SpritePtr addFrog(const std::string& pattern, engine::Vec2 position);
    /// The end of the frog's act: it croaks and the sum is lost.
    engine::Action croak(const std::string& pattern);
    /// A frog that simply fades in, a little off the centre of the picked object.
    void fadeInFrog(const std::string& pattern, engine::Rect picked);

    /// Counts the sum down to nothing, which ends the gamble.
    void countDownLoss();
    void playNextRound();

    const Gamble& gamble() const { return *_gamble; }
    /// The call of `animateObject` is the one before the first round.
    bool isBeforeFirstPick() const { return gamble().state() == Gamble::State::NoPick; }

    /// The window against 1136x768, the size that the gambles are drawn for; `sceneScale` is the smaller.
    const float sceneScaleX;
    const float sceneScaleY;
    const float sceneScale;
    const std::string namePrefix;
    engine::SpritePtr cta;

private:
    void onCleanup() override;

    // LuckyChallenge.cpp
    bool loadAssets();
    void continueLoadAndAnimate();
    void beginFirstRound();
    void enableControls(bool enabled);
    void animateTouch(Side side);
    /// The picked object is out of the way: shows the win or the loss.
    void animateTouchAction1();
    /// The medal has reached the sum: counts the win up.
    void animateCoinAtAction3();
    /// Begins the next round.
    void animateCoinAtAction4();
    void countWinFrom(double from, double to);
    void countWin();
    void backAction();
    void backToGameEnd();
    /// Hands the sum to the reel field and leaves.
    void backToGameEndAction();

    // LuckyChallengeDisplay.cpp
    void makePanel();
    void showRound();
    void showMoneyParticle(float seconds);

    // LuckyChallengeOutcomes.cpp
    engine::SpritePtr addMedal(engine::Vec2 position, float scale, int z);
    engine::Action medalFlight(engine::Sprite& medal, engine::Vec2 trailEnd, float trailScale);

    const std::vector<std::string> _sheets;
    std::optional<Gamble> _gamble;

    engine::SpritePtr background;
    /// Marks the background as the end of what lies beneath the gamble.
    engine::NodePtr underlayEnd;
    engine::SpritePtr topPanel;
    engine::SpritePtr logo;
    engine::LabelPtr roundLabel;
    engine::LabelPtr summLabel;
    std::shared_ptr<HistoryStrip> lastWonLabel;
    engine::MenuItemPtr backItem;
    engine::MenuItemPtr leftObject, rightObject;
    engine::SpritePtr leftSprite, rightSprite;

    // The sum as the label shows it, on its way to the real one.
    double countCurrent = 0;
    double countTarget = 0;
    double countStep = 0;
};
