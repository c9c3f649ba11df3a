/*
 * Plays the double-or-nothing gamble that follows a win on a machine, at eight locations, and
 * checks what reaches the credits, the strip of past sides and the saved game. A test sits down,
 * spins to a known win, opens the gamble, picks sides whose outcome is fixed through the clock,
 * and ends in expectPaid. The fixture carries the stake, the credits without it and the expected
 * history from one step to the next, so openGamble has to come before pick, and pick before
 * expectPaid. Further tests cover early collecting, hammering, broken pictures, kills and
 * restarts.
 */
#include <fmt/core.h>

#include <fstream>

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/QSUserDefaults.h"
#include "core/SavedState.h"
#include "engine/Engine.h"
#include "engine/draw/Image.h"
#include "engine/files/Files.h"
#include "lucky/HistoryStrip.h"
#include "lucky/LuckyChallenge.h"
#include "slot/GameControllerView.h"
#include "tests/support/GambleLuck.h"
#include "tests/support/SlotJourney.h"

using namespace engine;

namespace {

using State = Gamble::State;
using testing::Contains;

// Buttons are looked up by the name of their picture, and this one collects the sum won so far.
constexpr const char* kCollect = "lucky_top";

/// A location's gamble, by the pictures of its two objects and a sound of its own that a pick makes.
struct Staging {
    // Counts from 0, while the asset folders and the names of the test cases count from 1.
    int location;
    BySide<const char*> objects;
    const char* pickSound;
};

constexpr Staging kStagings[]{
    {0, {"lucky4_leaves_l", "lucky4_leaves_l"}, "sound/lucky4_elephant_walk.mp3"},
    {1, {"lucky2_door1", "lucky2_door2"}, "sound/lucky2_door_open.mp3"},
    {2, {"lucky3_baba1_1", "lucky3_baba2_1"}, "sound/lucky3_go_underwater.mp3"},
    {3, {"lucky8_statue_l", "lucky8_statue_r"}, "sound/lucky8_reveal_statue.mp3"},
    {4, {"sunduk1_full_4", "sunduk2_full_4"}, "sound/lucky7_open_chest.mp3"},
    {5, {"kokonut1_1", "kokonut2_1"}, "sound/lucky5_pickup_coconut.mp3"},
    {6, {"lucky1_green_statue", "lucky1_red_statue"}, "sound/lucky1_turn_statue.mp3"},
    {7, {"lucky6_dig_left", "lucky6_dig_right"}, "sound/lucky6_dig.mp3"},
};

// Gives the last visible node of this type that the walk meets, or null if there is none.
template <class T>
T* findOnScreen() {
    T* found = nullptr;
    director().runningScene()->forEachVisible([&](Node& node) {
        if (auto* match = dynamic_cast<T*>(&node)) found = match;
    });
    return found;
}

class GambleJourney : public SlotJourney {
protected:
    void sitDownAt(const Staging& where) {
        staging = where;
        // Three would not win where symbol 0 is one of the scatter pair.
        sitDown({0, 0, 0, 0, 2}, staging.location);
    }

    // Spins to a win, takes the gamble up, and notes what later checks are measured against. The
    // win is already in the credits when the button appears, so the stake is taken off to get the
    // balance without it. The history is copied once the gamble has been opened, and pick keeps
    // the copy up to date.
    void openGamble() {
        spinToEnd();
        waitForButton("yourwin_doublegame");
        stake = kPays[4] * bet();
        creditsWithoutStake = credits() - stake;
        press("yourwin_doublegame");
        const auto& history = _cData->LuckChallengeHistory.data;
        prizeSides.assign(history.begin(), history.end());
    }

    static bool isOpen() { return findOnScreen<LuckyChallenge>() != nullptr; }

    /// Waits until both objects can be tapped, and says where.
    BySide<Vec2> waitForObjects() {
        std::vector<drive::Look::Button> found;
        waitUntil([&] {
            found = drive::reachableButtons();
            // Other buttons are dropped, so the wait ends only when both objects can be reached,
            // not while one is still blocked.
            std::erase_if(found, [&](const auto& button) {
                return button.name != staging.objects.left && button.name != staging.objects.right;
            });
            return found.size() == 2;
        });
        // The first location uses one picture for both objects, so their names cannot tell the
        // sides apart and x has to.
        std::ranges::sort(found, {}, [](const auto& button) { return button.at.x; });
        EXPECT_EQ(found[0].name, staging.objects.left);
        return {found[0].at, found[1].at};
    }

    // The outcome hangs on the second at which the tap comes, so the clock is set right before it,
    // after any waiting. The history keeps its length: the oldest side goes and the side that held
    // the prize is added. A lost pick on the left therefore adds the right.
    void pick(Side side, State outcome) {
        const Vec2 object = waitForObjects()[side];
        game().setClock(nextSecondThat(outcome));
        game().tap(object);
        prizeSides.erase(prizeSides.begin());
        prizeSides.push_back(static_cast<int>(outcome == State::Won ? side : opposite(side)));
    }

    /// The sides that the strip's icons show, from right to left, which is oldest first.
    static std::vector<int> strip() {
        std::vector<NodePtr> icons = findOnScreen<HistoryStrip>()->children();
        std::erase_if(icons, [](const NodePtr& icon) { return !dynamic_cast<Sprite*>(icon.get()); });
        std::ranges::sort(icons, std::greater{}, [](const NodePtr& icon) { return icon->position().x; });
        std::vector<int> sides;
        // A side is stored as 0 for left and 1 for right, which is what this comparison yields.
        for (const NodePtr& icon : icons)
            sides.push_back(static_cast<Sprite&>(*icon).frame()->name == "lucky_lastwon_R");
        return sides;
    }

    /// Waits for the gamble to close, having paid this many stakes into the credits and the saved game.
    void expectPaid(int stakes) {
        waitUntil([] { return !isOpen(); });
        // Collecting at once counts as 1 stake, one win as 2, four wins as 5 and a loss as 0.
        const double expected = creditsWithoutStake + stakes * stake;
        EXPECT_EQ(credits(), expected);
        EXPECT_TRUE(hasButton("spin_01.png"));

        const Value saved = savedGame();
        // The saved game is compared with a dictionary built now, so a save that lags behind the
        // state in memory is caught.
        EXPECT_EQ(saved["z_value"].asDouble(), buildStateDictionary()["z_value"].asDouble());
        EXPECT_EQ(savedSides(saved), prizeSides);
    }

    static Value savedGame() { return QSUserDefaults::standardUserDefaults().objectForKey("lastDictionary"); }

    static std::vector<int> savedSides(const Value& saved) {
        std::vector<int> sides;
        for (const Value& side : saved["LuckChallengeHistory"]["data"].asVector()) sides.push_back(side.asInt());
        return sides;
    }

    Staging staging{};
    double stake = 0;
    // The balance with the stake taken off. Credits gained during a gamble must be added here
    // before expectPaid.
    double creditsWithoutStake = 0;
    /// What the history should hold by now.
    std::vector<int> prizeSides;
};

class EachGamble : public GambleJourney, public testing::WithParamInterface<Staging> {};

TEST_P(EachGamble, PaysAWinNothingForALossAndFiveStakesForFourWins) {
    sitDownAt(GetParam());

    openGamble();
    pick(Side::Right, State::Won);
    // The objects can be tapped again only in the next round, so by then the first result has been
    // shown and its sound is in the log.
    waitForObjects();
    EXPECT_THAT(game().takeLog().sounds, Contains(staging.pickSound));
    EXPECT_TRUE(showsExactly(formatMoney(2 * stake)));
    EXPECT_EQ(strip(), prizeSides);
    // The doubled sum stays in the gamble until it is collected, so the credits do not hold it
    // yet.
    EXPECT_EQ(credits(), creditsWithoutStake);
    press(kCollect);
    expectPaid(2);

    openGamble();
    pick(Side::Left, State::Won);
    pick(Side::Left, State::Lost);
    expectPaid(0);

    openGamble();
    // The fourth win ends the gamble by itself, without a tap on collect.
    for (const Side side : {Side::Left, Side::Right, Side::Right, Side::Left}) pick(side, State::Won);
    waitUntil([&] { return showsExactly(formatMoney(5 * stake)); });
    EXPECT_EQ(strip(), prizeSides);
    expectPaid(5);
}

TEST_P(EachGamble, HammeringPaysOnceAndStartsNoSpin) {
    sitDownAt(GetParam());
    // The place is noted before the gamble opens, so that taps can be aimed at the spin button
    // while the gamble is on screen.
    const Vec2 spinButton = *findButton("spin_01.png");
    openGamble();
    const int spins = _cData->spinCount;
    const BySide<Vec2> objects = waitForObjects();
    const Vec2 collect = *findButton(kCollect);

    // With collect first in every volley, it is the first tap to count once the won round has been shown.
    pick(Side::Left, State::Won);
    const auto hammerUntil = [&](const std::function<bool()>& done) {
        for (int volley = 0; volley < 1000; ++volley) {
            for (const Vec2 spot : {collect, objects.left, objects.right, spinButton}) {
                // The condition is tested before each tap, not once a volley. No tap follows the
                // moment the gamble closes, so the spin button is not pressed legitimately.
                if (done()) return;
                game().tap(spot);
            }
        }
        // This leaves only the lambda, and the test goes on to its later checks.
        FAIL() << "the gamble never went on";
    };
    hammerUntil([] { return hasButton(kCollect); });
    hammerUntil([] { return !isOpen(); });

    // Gives a spin that a stray tap had started time to show in the count.
    wait(3);
    expectPaid(2);
    EXPECT_EQ(_cData->spinCount, spins);
}

INSTANTIATE_TEST_SUITE_P(Locations, EachGamble, testing::ValuesIn(kStagings),
                         [](const auto& info) { return std::to_string(info.param.location + 1); });

TEST_F(GambleJourney, CollectingWhileThePanelArrivesReturnsTheStakeAndOpensNoRound) {
    sitDownAt(kStagings[6]);
    openGamble();
    press(kCollect);
    waitUntil([&] {
        // Checked at every poll, so an object that could be tapped even briefly before the gamble
        // closes fails the test.
        EXPECT_FALSE(hasButton(staging.objects.left));
        return !isOpen();
    });
    expectPaid(1);
}

TEST_F(GambleJourney, AGambleThatCannotBeBuiltHandsTheStakeBack) {
    sitDownAt(kStagings[0]);
    const auto damaged = folder.path() / "damaged";
    std::filesystem::create_directories(damaged / "Location_1/games/luck");
    std::ofstream(damaged / "Location_1/games/luck/lucky4_back.jpg") << "no picture";
    // The damaged folder comes first and the real assets are added behind it. Only the one
    // background is replaced by a file that cannot be decoded, and everything else is still found.
    files().configure(damaged.string(), std::string(files().writablePath()));
    files().addSearchRoot(ZARNOVA_ASSET_DIR);
    files().addResourceFolder("fonts");
    expectsMissingAssets = true;

    openGamble();
    // The gamble counts as taken even though no round could be shown, and the stake comes back
    // whole.
    EXPECT_TRUE(_cData->wasDoubleGame);
    expectPaid(1);
}

// From the tap on, the machine is shown as it was then, while the gamble's pictures decode, rather than drawn again
// with its win still burning.
TEST_F(GambleJourney, TheMachineStandsStillFromTheTap) {
    sitDownAt(kStagings[0]);
    spinToEnd();
    waitForButton("yourwin_doublegame");
    // Saves each shot under a new number and gives its pixels, or an empty list if the file cannot
    // be read or decoded.
    auto shown = [this, shots = 0]() mutable {
        const std::string path = folder.path() / fmt::format("{}.png", shots++);
        game().shot(path);
        return Image::decode(files().read(path).value_or("")).value_or(Image{}).pixels;
    };
    const auto gambleIsHeld = [] {
        // Searches the whole tree, and gives false when no gamble is in it, which also ends the
        // loop below.
        const std::function<bool(const Node&)> heldWithin = [&](const Node& node) {
            if (dynamic_cast<const LuckyChallenge*>(&node)) return node.isHeldForPictures();
            return std::ranges::any_of(node.children(), [&](const NodePtr& child) { return heldWithin(*child); });
        };
        return heldWithin(*director().runningScene());
    };
    int held = 0;
    game().measure([&] {
        press("yourwin_doublegame");
        const std::vector<std::uint8_t> atTheTap = shown();
        // Two failed shots would both be empty and compare as equal, so an empty first one stops
        // the measurement.
        ASSERT_FALSE(atTheTap.empty());
        for (; gambleIsHeld(); ++held) {
            game().tick();
            // Compared inside EXPECT_TRUE so that a failure does not print the pixels of both
            // frames.
            EXPECT_TRUE(shown() == atTheTap) << "frame " << held;
        }
    });
    EXPECT_GT(held, 0) << "the gamble's pictures were ready at once";
}

// A kill at any moment after a pick finds its side in the saved history beside the sum that it decided, though the
// strip shows the side only once the prize is revealed.
TEST_F(GambleJourney, APicksSideIsSavedWithItsSumInTheFrameItIsDecided) {
    sitDownAt(kStagings[1]);
    openGamble();
    const std::vector<int> before = prizeSides;
    // One that changes the history, whatever it holds.
    const Side side = before.back() == static_cast<int>(Side::Right) ? Side::Left : Side::Right;
    const Vec2 object = waitForObjects()[side];
    game().setClock(nextSecondThat(State::Won));
    // pick would update the expected history only after its tap, but the hook below already
    // compares it during the tap's own frame, so the steps are done by hand here.
    prizeSides.erase(prizeSides.begin());
    prizeSides.push_back(static_cast<int>(side));

    const std::filesystem::path killed = folder.path() / "killed";
    // Stays at -1 until the saved sum moves away from the stake, and is 0 in the frame where it
    // does.
    int framesAfterPick = -1;
    bool revealed = false;
    game().afterTick = [&] {
        const Value saved = savedGame();
        if (framesAfterPick < 0 && saved["gambleSumm"].asDouble() == stake) return;
        // As a kill would leave the folder in the frame of the pick.
        if (++framesAfterPick == 0)
            std::filesystem::copy(options.settings.dataDir, killed, std::filesystem::copy_options::recursive);
        if (revealed) return;
        EXPECT_EQ(saved["gambleSumm"].asDouble(), 2 * stake) << framesAfterPick << " frames after the pick";
        EXPECT_EQ(savedSides(saved), prizeSides) << framesAfterPick << " frames after the pick";
        // The checks on the saved game run up to and including the frame in which the strip first
        // changes.
        revealed = strip() != before;
    };
    game().tap(object);
    // The tap's own frame must already have saved the decision, while the strip still shows the
    // old sides.
    EXPECT_EQ(framesAfterPick, 0);
    EXPECT_FALSE(revealed);
    waitUntil([&] { return revealed; });
    // The hook refers to locals of this test and expects a sum that collecting will change, so it
    // is removed first.
    game().afterTick = nullptr;
    EXPECT_GT(framesAfterPick, 10) << "the prize was revealed at once";
    waitUntil([&] { return strip() == prizeSides; });
    press(kCollect);
    expectPaid(2);

    // Starts a second life from the folder copied in the frame of the pick. It has to pay the two
    // stakes, though nothing had been revealed or collected in that copy.
    quit();
    options.settings.dataDir = killed;
    start();
    EXPECT_EQ(credits(), creditsWithoutStake + 2 * stake);
    EXPECT_THAT(_cData->LuckChallengeHistory.data, testing::ElementsAreArray(prizeSides));
}

TEST_F(GambleJourney, CoinsThatArriveDuringTheGambleAreKept) {
    sitDownAt(kStagings[1]);
    openGamble();
    gainCredits(500);
    // The base moves along with the gain, so a gamble that put back an earlier balance on closing
    // would come out 500 short.
    creditsWithoutStake += 500;
    press(kCollect);
    expectPaid(1);
}

TEST_F(GambleJourney, QuittingHandsBackWhatACollectWouldHavePaidAndALossNothing) {
    sitDownAt(kStagings[1]);
    openGamble();
    pick(Side::Left, State::Won);
    // Waits until the won round has been shown and the next one is open, the point at which a
    // collect would pay two stakes.
    waitForObjects();
    restart();
    EXPECT_EQ(credits(), creditsWithoutStake + 2 * stake);

    enterMachine(staging.location);
    openGamble();
    pick(Side::Left, State::Lost);
    // Restarts straight after the pick, without waiting for the loss to be shown. The stake is
    // gone from the moment of the decision.
    restart();
    EXPECT_EQ(credits(), creditsWithoutStake);
}

}  // namespace
