/*
 * Plays the bonus game of each location through its real screens and compares what the player sees
 * with the prize that is due. The game data in _cData joins the two sides: open() writes a prize
 * there and puts the scene up directly, BonusPlayer records the amounts that appear, and finish()
 * holds them against it. The parameterised tests run for every entry of kGames, and the others
 * after them each look at one game's own rules. The location is a global index, so a test has to
 * sit down at one before it opens the game.
 */
#include "bonus/BonusGames.h"

#include "bonus/BonusGameWait.h"
#include "core/Globals.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "tests/support/BonusPlayer.h"
#include "tests/support/SlotJourney.h"

namespace {

using engine::Vec2;
using testing::IsEmpty;
using testing::SizeIs;

// The values are used as location indexes, so their order matters. The scenes are numbered
// differently: the Toucan is location 0 but plays BonusGame4Scene, which is why kGames pairs them.
enum Location { kToucan, kCaskets, kFireflies, kStatue, kSeahorses, kPalms, kStones, kShip };

struct Game {
    const char* name;
    Location location;
    const char* scene;
};

// GoogleTest finds this by its name and, through PrintToStringParamName, makes it part of the
// test's name. The names may therefore hold only letters, digits and underscores.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

constexpr Game kGames[]{
    {"Toucan", kToucan, "BonusGame4Scene"},       {"Caskets", kCaskets, "BonusGame2Scene"},
    {"Fireflies", kFireflies, "BonusGame3Scene"}, {"Statue", kStatue, "BonusGame8Scene"},
    {"Seahorses", kSeahorses, "BonusGame7Scene"}, {"Palms", kPalms, "BonusGame5Scene"},
    {"Stones", kStones, "BonusGame1Scene"},       {"Ship", kShip, "BonusGame6Scene"},
};

/// Too small to split: a pick game then plays its longest sequence.
constexpr double kTinyPrize = 7;
constexpr double kOrdinaryPrize = 3000;

class BonusJourney : public SlotJourney {
protected:
    /// Goes straight from the machine into its bonus game, with a prize of the test's choice.
    BonusPlayer open(double prize, unsigned seed = 1) {
        _cData->slotState = SlotState::BonusGame;
        _cData->bonusGameSumm = prize;
        // Seeded before the scene is made, so that whatever the game draws from then on is the
        // same for the same seed.
        seedRandom(seed);
        engine::director().replaceScene(createBonusGameScene(locationIndex));
        // One tick lets the new scene take over before the player starts to watch it.
        game().tick();
        return BonusPlayer(game());
    }

    BonusPlayer openAt(Location location) {
        // A losing outcome is set for the machine, so the bonus game comes from open() and not
        // from the reels.
        sitDown(kLoss, location);
        return open(kOrdinaryPrize);
    }

    /// The amounts revealed, the final label and the prize that waits to be paid must agree.
    static void finish(BonusPlayer& player) {
        player.playToEnd();
        // The comparison is exact. With a prize of 3000 and a multiplier of 2, the amounts shown
        // must add up to 1500, and the final label must say 3000.
        EXPECT_EQ(player.seen().sumOfPrizes() * player.seen().multiplier, _cData->bonusGameSumm);
        EXPECT_EQ(player.seen().total, _cData->bonusGameSumm);
    }

    static Vec2 placeOf(std::string_view picture, int index = 0) {
        // at() throws when there are too few such pictures, so a missing one ends the test at
        // once.
        return BonusPlayer::middleOf(BonusPlayer::sprites(picture).at(index));
    }

    /// A drag that the system takes away before the finger lifts.
    void dragAndCancel(Vec2 from, Vec2 to) {
        engine::input().touchBegan(from);
        engine::input().touchMoved(to);
        // The finger rests on the target while the game runs on, so it can react to the drag
        // before the touch is taken away.
        wait(0.3);
        engine::input().touchCancelled();
        wait(1);
    }
};

class EveryBonusGame : public BonusJourney, public testing::WithParamInterface<Game> {};

TEST_P(EveryBonusGame, LeadsFromTheReelsToTheCreditOfWhatItShowed) {
    sitDown(kBonusGame, GetParam().location);
    spin();
    press("start_bonus_game");
    waitForScene(GetParam().scene);
    // Taken once the bonus scene is up, so that only what the bonus game itself pays can change
    // it.
    const double before = credits();

    BonusPlayer player(game());
    finish(player);
    EXPECT_GE(player.seen().prizes.size(), 3u);
    EXPECT_GT(player.seen().total, 0);
    // The prize has been shown in full but not yet paid. Only the collect button below adds it.
    EXPECT_EQ(credits(), before);
    EXPECT_THAT(game().takeLog().sounds, testing::Contains(testing::EndsWith("/sound/bonus.mp3")));

    press("collectfeature_button");
    waitForRest();
    EXPECT_EQ(credits(), before + player.seen().total);
}

TEST_P(EveryBonusGame, EndsAndAddsUpAfterRandomInputWhateverThePrize) {
    sitDown(kLoss, GetParam().location);
    unsigned seed = 0;
    // From a prize too small to split to one above a billion, with an uneven one among them,
    // because the amounts must add up exactly in each case.
    for (const double prize : {kTinyPrize, 100.0, 777.7, kOrdinaryPrize, 123456.0, 1.2e9}) {
        SCOPED_TRACE(testing::Message() << "prize " << prize);
        BonusPlayer player = open(prize, ++seed);
        for (unsigned round = 0; round < 40 && player.isPlaying(); ++round) {
            // Each round has its own seed: the third prize has seed 3, so its round 5 uses 305.
            // With at most 40 rounds, the numbers of two prizes never meet.
            game().monkey(0.2, 100 * seed + round);
            // Random input alone may get nowhere, so every fourth round also makes one proper
            // move. The game may have ended in the monkey's turn, hence the second look.
            if (round % 4 == 0 && player.isPlaying()) player.move();
        }
        finish(player);
    }
}

TEST_P(EveryBonusGame, TheLongestPlanCanBePlayedInANarrowWindow) {
    options.settings.size = {1024, 768};
    sitDown(kLoss, GetParam().location);
    // The window is small and the plan long, so every place that the player has to reach must lie
    // inside the window.
    BonusPlayer player = open(kTinyPrize);
    finish(player);
}

TEST_P(EveryBonusGame, ShowsItsWinPanelWholeInTheSmallestWindow) {
    options.settings.size = {1024, 768};
    sitDown(kLoss, GetParam().location);
    // Nothing is played here, so the returned player is not kept. The panel is measured as it
    // stands after the way in.
    open(kOrdinaryPrize);
    // Past the longest way in, the casket's sweep.
    wait(6);
    std::vector<engine::SpritePtr> panels = BonusPlayer::sprites("bgame_interface");
    std::ranges::copy(BonusPlayer::sprites("bgame6_score"), std::back_inserter(panels));
    // The panel has one of two pictures, depending on the game. Both are collected, and exactly
    // one must be there.
    ASSERT_THAT(panels, SizeIs(1));
    // The panel's own rectangle is carried through all its parents into window coordinates, so
    // their scale and place count too.
    const engine::Rect panel = panels[0]->toWorld().bounds({{}, panels[0]->contentSize()});
    const engine::Rect window{{}, options.settings.size};
    // Two opposite corners inside the window are enough for an upright rectangle to lie inside as
    // a whole.
    EXPECT_TRUE(window.contains(panel.origin) && window.contains({panel.maxX(), panel.maxY()}))
        << panel.minX() << " " << panel.minY() << " " << panel.maxX() << " " << panel.maxY();
}

INSTANTIATE_TEST_SUITE_P(Bonus, EveryBonusGame, testing::ValuesIn(kGames), testing::PrintToStringParamName());

TEST_F(BonusJourney, TheAnnouncementNamesTheGameAndWaitsForATapOnceItHasComeIn) {
    sitDown(kBonusGame, kCaskets);
    // There are nine names for eight games, and the extra one must do no harm. The Caskets have
    // index 1 and so get the second name, which is shown in capitals.
    BonusGameWait::loadBonusGameNames({"a", "Pirate's 2 rings", "c", "d", "e", "f", "g", "h", "one too many"});
    spin();
    waitUntil([] { return _cData->slotState == SlotState::BonusGame; });
    wait(3.5);
    // Neither this tap nor the twenty seconds that follow may take the announcement away. Only its
    // button leads on.
    game().tap(engine::director().winSize().center());
    wait(20);
    EXPECT_TRUE(showsExactly("PIRATE'S 2 RINGS"));

    press("start_bonus_game");
    // The button is gone right after the press, so a second one cannot start the game twice.
    EXPECT_FALSE(hasButton("start_bonus_game"));
    waitForScene("BonusGame2Scene", 1.5);
}

TEST_F(BonusJourney, ALocationWithoutAGameOrANameGetsTheToucanUnnamed) {
    sitDown(kLoss, kToucan);
    BonusGameWait::loadBonusGameNames({"Only one"});
    // One past the last location, with a single name loaded, so there is neither a game nor a name
    // for it. The index is put back straight after the call, because other code shares it.
    locationIndex = kLocationCount;
    BonusGameWait::initWithSpritePos({}, *engine::director().runningScene());
    locationIndex = kToucan;
    EXPECT_FALSE(shows("ONLY ONE"));

    _cData->bonusGameSumm = kOrdinaryPrize;
    engine::director().replaceScene(createBonusGameScene(kLocationCount));
    waitForScene("BonusGame4Scene", 1);
}

TEST_F(BonusJourney, AnEarlyTapLeavesNoQuestionMarkStunted) {
    openAt(kToucan);
    // Pressed right after the scene opens, without a wait, so the tap falls into the marks'
    // entrance.
    press("bgame4_circle");
    wait(3);
    const auto marks = BonusPlayer::sprites("bgame4_question");
    EXPECT_THAT(marks, SizeIs(15));
    // All fifteen must end at exactly their full scale, including those that were still growing
    // when the tap came.
    for (const auto& mark : marks) EXPECT_EQ(mark->scaleX(), 1);
}

TEST_F(BonusJourney, OnlyALitRingCatchesAFirefly) {
    const BonusPlayer player = openAt(kFireflies);
    waitForButton("bgame3_circle");
    const Vec2 ring = placeOf("bgame3_circle", 1);
    // The ring counts as lit when a glow lies within one unit of its middle.
    const auto isLit = [ring] {
        return std::ranges::any_of(BonusPlayer::sprites("bgame3_circle!"),
                                   [ring](const auto& glow) { return glow->position().distanceTo(ring) < 1; });
    };
    // The dark case has to come first, because the prizes are counted from the start: none after
    // the first tap, and one after the second.
    for (const bool lit : {false, true}) {
        // From the moment of the change, so that the firefly is not just about to cross the rim.
        waitUntil([&] { return isLit() != lit; });
        waitUntil([&] { return isLit() == lit; });
        game().tap(ring);
        wait(0.1);
        EXPECT_THAT(player.seen().prizes, SizeIs(lit ? 1 : 0));
    }
}

TEST_F(BonusJourney, TheMarksOfATurnTakeOnlyOneTap) {
    BonusPlayer player = openAt(kStatue);
    // The list of buttons is made once, before the first tap, and no time passes between the taps.
    // All the marks of the turn are thus tapped, though only the first may count.
    for (const auto& mark : drive::reachableButtons()) game().tap(mark.at);
    wait(2);
    EXPECT_THAT(player.seen().prizes, SizeIs(1));
    // The next turn has brought three new marks, so the extra taps have not used it up.
    EXPECT_THAT(drive::reachableButtons(), SizeIs(3));
    finish(player);
}

TEST_F(BonusJourney, TheNinthFeedFindsASeahorse) {
    sitDown(kLoss, kSeahorses);
    BonusPlayer player = open(kTinyPrize);
    finish(player);
    // The tiny prize gives the longest sequence, in which eight feeds bring an amount before the
    // ninth finds the seahorse.
    EXPECT_THAT(player.seen().prizes, SizeIs(8));
}

TEST_F(BonusJourney, ACancelledDragFeedsNoOyster) {
    BonusPlayer player = openAt(kSeahorses);
    const Vec2 oyster = placeOf("bgame_oyster_2");
    dragAndCancel(placeOf("seahorze", 2), oyster);
    wait(2);
    // The sound shows that the oyster did open for the drag. Without this, the checks below would
    // also pass if the drag had missed.
    EXPECT_THAT(game().takeLog().sounds, testing::Contains("sound/bgame7_clam_open.mp3"));
    // Back at the first picture, the oyster has closed again.
    EXPECT_EQ(BonusPlayer::sprites("bgame_oyster_2").at(0)->frame()->name, "bgame_oyster_2_1");
    for (const auto& seahorse : BonusPlayer::sprites("seahorze"))
        EXPECT_GT(BonusPlayer::middleOf(seahorse).y, oyster.y);
    EXPECT_THAT(player.seen().prizes, IsEmpty());
    // The cancelled drag must leave the game in a state from which it can still be played to its
    // end.
    finish(player);
}

TEST_F(BonusJourney, FruitThatFallsAfterTheFrogIsStillCounted) {
    sitDown(kLoss, kPalms);
    int lateFruit = 0;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        BonusPlayer player = open(kOrdinaryPrize, seed);
        while (BonusPlayer::sprites("bgame5_frog").empty()) player.move();
        // Gives fruit that is already falling some time to land, so that only what comes even
        // later counts as late.
        wait(0.7);
        const std::size_t beforeTheFrog = player.seen().prizes.size();
        finish(player);
        // Adds 1 for each game in which more prizes were seen after the frog than before.
        lateFruit += player.seen().prizes.size() > beforeTheFrog;
    }
    // Whether fruit is still in the air depends on the seed, so one such game among the six is
    // enough. The sums are checked by finish() in all of them.
    EXPECT_GT(lateFruit, 0);
}

TEST_F(BonusJourney, AStoneGoesHomeUnlessItIsDroppedOnAFreeCellAndThenStays) {
    BonusPlayer player = openAt(kStones);
    // The pictures are fetched once and kept, so an index means the same stone after the stones
    // have moved.
    const auto stones = BonusPlayer::sprites("bg1_stone");
    const auto grid = BonusPlayer::sprites("bg1_grid").at(0);
    // The cell is given as a fraction of the grid's width, at three quarters of its height. The
    // values 0.13, 0.38, 0.63 and 0.87 lie near the middles of four equal columns.
    const auto cell = [&](float across) { return grid->convertToWorld(grid->contentSize().at(across, 0.75f)); };
    const auto drag = [&](int stone, Vec2 to) {
        // The stone is picked up where it is now, so the same helper moves it from its home or
        // from a cell. It returns the place where the stone has come to rest.
        game().drag(stones[stone]->position(), to, 0.1);
        wait(0.3);
        return stones[stone]->position();
    };

    const Vec2 home = stones[1]->position();
    dragAndCancel(home, cell(0.13f));
    EXPECT_EQ(stones[1]->position(), home);
    // The mark of a chosen cell must also go away when the drag is cancelled.
    EXPECT_THAT(BonusPlayer::sprites("bg1_selection"), IsEmpty());

    const Vec2 first = drag(0, cell(0.13f));
    // The target is the exact spot where the first stone lies, so the second stone finds its cell
    // taken.
    EXPECT_EQ(drag(1, first), home) << "the cell is taken";
    EXPECT_EQ(drag(1, {10, home.y}), home) << "there is no cell";
    drag(1, cell(0.38f));
    drag(2, cell(0.63f));
    // Three stones now lie side by side in the row, and that brings the wave.
    ASSERT_THAT(BonusPlayer::sprites("bg1_bigwave"), testing::Not(IsEmpty()));
    // The fourth cell is free, yet the stone stays where it was: after the wave, stones that have
    // been placed can no longer be moved.
    EXPECT_EQ(drag(0, cell(0.87f)), first);
    finish(player);
}

}  // namespace
