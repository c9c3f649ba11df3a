/*
 * Assembles the loading screen and moves it along with the progress. `init` places a random tip,
 * the layered bar and a voyage scene, in which a boat nears the island as `setPercentage` is
 * called. For a tourney, `showRules` hides that scene and puts the mode's title and rules in its
 * place. The visibility of `voyage` thus records which of the two looks is in use.
 */
#include "world/LoadingBoard.h"

#include <cmath>

#include "core/Random.h"
#include "core/Symbols.h"
#include "core/Widgets.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr const char* kFont = "fonts/Gold_1.fnt";
constexpr float kTipY = 815;
constexpr float kBarY = 650;
constexpr Vec2 kIslandAt{1270, 282};
constexpr Vec2 kShipLeavesFrom{250, 118};
// Lies 350 short of the island's centre, so the boat stops beside the island and not on top of it.
constexpr float kShipArrivesAtX = 920;

// The array takes its size from the list and the draw in `init` uses that size, so a tip can be
// added here without further changes.
constexpr std::array loadingTips{
    "Searching for a comfortable seat...", "Preparing the Zarnova Slot machine...",
    "Finding the right party for you...",  "Polishing the Zarnova Slot lever...",
    "Spreading out the red carpet...",     "Oiling the symbols and reels...",
    "Entering the Zarnova Slot room...",   "Getting the money bags ready...",
    "Checking your luck level...",         "Hunting the island's best view...",
    "Enabling multiple paylines...",       "Tweaking the user interface...",
    "Pumping up some adrenaline...",
};

// `rules` carries its own line breaks. `showRules` scales the text as a block and wraps nothing,
// so one overlong line shrinks all the others.
struct TourneyTexts {
    const char* title;
    const char* rules;
};

/// In the order of `TourneyMode`, from the orbs on.
constexpr TourneyTexts kTourneyTexts[]{
    {"ORBS TOURNEY",
     "- Only the players that level up can claim their rewards.\n"
     "- Players are ranked based on the number of orbs they acquire.\n"
     "- Rewards in tourney mode are up to 400% better than rewards\n"
     " in casual mode.\n"
     "- All scores are locked and rewards are distributed 60 seconds\n"
     " after any player levels up."},
    {"MAX WIN TOURNEY",
     "- Only the players that level up can claim their rewards.\n"
     "- Players are ranked based on the highest max win they score.\n"
     "- Max win is defined as the amount a player wins, divided by\n"
     " the total bet.\n"
     "- Rewards in tourney mode are up to 400% better than rewards\n"
     " in casual mode.\n"
     "- All scores are locked and rewards are distributed 60 seconds\n"
     " after any player levels up."},
    {"BIG WIN TOURNEY",
     "- Only the players that level up can claim their rewards.\n"
     "- Players are ranked based on the number of big wins they score.\n"
     "- Big wins are all player wins that pay at least five times\n"
     "the total bet.\n"
     "- Rewards in tourney mode are up to 400% better than rewards\n"
     " in casual mode.\n"
     "- All scores are locked and rewards are distributed 60 seconds\n"
     " after any player levels up."},
    {"CREDIT TOURNEY",
     "- Only the players that level up can claim their rewards.\n"
     "- Players are ranked based on the number of credits they win.\n"
     "- The credits counter always starts at 0 when a player enters\n"
     " the room.\n"
     "- Rewards in tourney mode are up to 400% better than rewards\n"
     " in casual mode.\n"
     "- All scores are locked and rewards are distributed 60 seconds\n"
     " after any player levels up."},
};

}  // namespace

std::span<const char* const> LoadingBoard::tips() {
    // The span points at constants that last as long as the program, so callers may keep it.
    return loadingTips;
}

bool LoadingBoard::init(int location, TourneyMode mode) {
    // The frame must be set before the width is read, since `middle` places everything from the
    // tip to the bar.
    setFrame("Loading_die_02.png");
    const float middle = contentSize().width / 2;
    addAt(*this, makeSpinner(), {60, kTipY});
    // `size()` is unsigned, so the remainder lies from 0 to 12 for the 13 tips, whatever number is
    // drawn.
    addAt(*this, Label::bitmap(kFont, loadingTips[sideRandom() % loadingTips.size()]), {middle, kTipY});

    const Vec2 barAt{middle, kBarY};
    // The glow swings between opacity 150 and full. It is added first, so the other parts of the
    // bar, centred on the same point, lie over it.
    addAt(*this, Sprite::fromFrame("Loading_object_05.png"), barAt)
        ->run(repeatForever(sequence(fadeTo(0.8f, 150), fadeIn(0.6f))));
    addAt(*this, Sprite::fromFrame("Loading_object_02.png"), barAt);
    const SpritePtr trim = addAt(*this, Sprite::fromFrame("Loading_object_04.png"), barAt);
    // The order 10 keeps the word above the progress bar, which is added after it.
    addAt(*this, Label::bitmap(kFont, "LOADING"), barAt + trim->contentSize().at(0, 0.25f), 0.7f, 10);
    progressBar = addAt(*this, ProgressBar::create(Sprite::fromFrame("Loading_object_03.png")), barAt);
    addVoyage(location);
    // Must follow `addVoyage`, because it reads and hides the node created there.
    showRules(mode);
    return true;
}

void LoadingBoard::addVoyage(int location) {
    // One parent for island and boat lets `showRules` hide both with a single call.
    voyage = addChild(Node::create());
    // A downloaded location has no figure.
    if (location >= 0 && location < kLocationCount) {
        // Locations count from 0 and pictures from 1: location 0 shows `character_01_unlock.png`.
        addAt(*voyage, Sprite::fromFrame(fmt::format("character_{:02}_unlock.png", location + 1)), kIslandAt);
    }
    ship = addAt(*voyage, Sprite::fromFile("boat.png"), kShipLeavesFrom, 0.85f);
    ship->setFlippedX(true);
    // It rocks about its waterline.
    ship->setAnchor({0.5f, 0.32f});
    // Rocks 2.5 degrees to either side. Only the rotation is animated, so it does not disturb the
    // x that `setPercentage` writes.
    ship->run(repeatForever(sequence(easeSineInOut(rotateTo(1.4f, -2.5f)), easeSineInOut(rotateTo(1.4f, 2.5f)))));
}

void LoadingBoard::setPercentage(float percent) {
    progressBar->setPercentage(percent);
    // Reads `percentage()` after the bar is set instead of using the argument. At 50 the boat
    // stands at 250 + 0.5 * 670 = 585; its height does not change. It is moved even while the
    // voyage is hidden.
    ship->setPositionX(std::lerp(kShipLeavesFrom.x, kShipArrivesAtX, percentage() / 100));
}

void LoadingBoard::showRules(TourneyMode mode) {
    // A hidden voyage means that the rules are already up, so a repeated call cannot lay a second
    // text over the first.
    if (mode == TourneyMode::Casual || !voyage->isVisible()) return;
    voyage->setVisible(false);
    // Changed before the labels are placed, since their positions and the room for the text are
    // shares of the new frame's size.
    setFrame("Loading_die_01.png");
    // The mode's value less 1 is the index, as `Casual` has no entry. The four texts serve the
    // values 1 to 4, so a further mode needs its own entry at the end of the table.
    const auto& [title, rules] = kTourneyTexts[static_cast<int>(mode) - 1];
    addAt(*this, Label::bitmap(kFont, title), contentSize().at(0.5f, 0.68f), 0.7f);
    const LabelPtr text = addAt(*this, Label::bitmap("fonts/White.fnt", rules), contentSize().at(0.5f, 0.345f));
    const Vec2 room = contentSize().at(0.86f, 0.5f);
    // The tighter side decides. A text of 1000 by 400 in a room of 860 by 300 gives 0.86 and 0.75,
    // so it is drawn at 0.75. A text smaller than the room is enlarged in the same way.
    text->setScale(std::min(room.x / text->contentSize().width, room.y / text->contentSize().height));
}
