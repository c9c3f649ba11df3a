// The reel field, judged by what is on the screen.

#include <fmt/format.h>

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Screen.h"
#include "core/Tables.h"
#include "engine/Engine.h"
#include "reels/GameFieldView.h"
#include "reels/SlotReel.h"
#include "reels/SymbolFrames.h"
#include "slot/GameControllerView.h"
#include "tests/support/SlotJourney.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

constexpr int kJoker = kPlaySymbolJoker;
constexpr int kBonus = kPlaySymbolBonus;

// The two fields differ in every one of their twenty cells, so a symbol left over from one can
// never pass for the other's.
constexpr SymbolField kFirstField{{{0, 1, 2, 4, 5}, {6, 8, 0, 1, 2}, {4, 5, 6, 8, 0}, {1, 2, 4, 5, 6}}};
constexpr SymbolField kSecondField{{{8, 6, 5, 2, 1}, {0, 4, 8, 6, 5}, {2, 1, 0, 4, 8}, {6, 5, 1, 0, 4}}};

// A copy of what was on the screen at one moment, except for the sprite, which is borrowed from
// the field and may have changed or gone after the next tick.
struct Picture {
    std::string frame;
    Vec2 at;
    Sprite* sprite;
};

// Drives the field in two ways. `spinTo` runs the reels alone, for tests of movement, while
// `playWin` goes through a real spin with a chosen outcome, for tests of wins and payment. The
// checks then read pictures and their places from the node tree, so they hold however the field is
// built inside.
class ReelField : public SlotJourney {
protected:
    static GameFieldView& field() { return *machine().gameField; }

    /// At a level high enough for no win here to end it.
    void open(const Reels& reels = kLoss) { sitDown(reels, 0, 0, {{"stageCount", 30}}); }

    /// The field's visible pictures whose names start so, with their centres in the reel window.
    static std::vector<Picture> pictures(std::string_view prefix) {
        std::vector<Picture> found;
        field().forEachVisible([&](Node& node) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            if (!sprite || !sprite->hasPicture() || sprite->opacity() == 0) return;
            // The centre is used instead of the position, so a sprite's anchor does not matter.
            const Vec2 at = sprite->convertToWorld(sprite->contentSize().center());
            // Reels also carry symbols above and below the window. Those are left out, as are
            // sprites that are fully transparent.
            const bool inWindow = at.y > kFieldBottom * winSize.height && at.y < kFieldTop * winSize.height;
            if (inWindow && sprite->frame()->name.starts_with(prefix))
                found.push_back({sprite->frame()->name, at, sprite});
        });
        return found;
    }

    // The result points into the list that was passed in, so that list has to outlive it. It is
    // null when no picture lies within the tolerance, given in pixels.
    static const Picture* pictureOn(const std::vector<Picture>& all, FieldCell cell, float tolerance = 1) {
        const auto found = std::ranges::find_if(
            all, [&](const Picture& picture) { return picture.at.distanceTo(cellPosition(cell)) <= tolerance; });
        return found == all.end() ? nullptr : &*found;
    }

    /// Every symbol of the reels `first` to `last` lies within a pixel of its cell.
    static void expectShows(const SymbolField& symbols, int first = 0, int last = kReelCount - 1) {
        const std::vector<Picture> all = pictures("Normal_Objects_");
        for (const FieldCell cell : kAllCells) {
            if (cell.reel < first || cell.reel > last) continue;
            const Picture* picture = pictureOn(all, cell);
            // Names must match in full, so a blurred symbol, whose name ends in "_blur", fails
            // here even when it is the right one. Fields are indexed by row first, then by reel.
            EXPECT_EQ(picture ? picture->frame : "nothing", symbolFrameName(symbols[cell.row][cell.reel]))
                << "row " << cell.row << ", reel " << cell.reel;
        }
    }

    static int spinningReels() {
        int count = 0;
        field().forEachVisible([&](Node& node) {
            if (const auto* reel = dynamic_cast<SlotReel*>(&node)) count += reel->isSpinning();
        });
        return count;
    }

    /// Starts the reels alone: the scene is not told of their stop.
    static void spinTo(const SymbolField& symbols, FieldMode mode = FieldMode::Ordinary) {
        // The machine's field is set along with the view's, since the tests read it back as what
        // the last spin left on the screen. Scatter marks of an earlier spin are cleared so that
        // they do not carry over.
        SlotMachine::currentField() = symbols;
        _cData->scatterMarks = {};
        field().setGameField(symbols, _cData->reelStrips, mode);
        field().beginAnimation(SpinKind::None);
    }

    void waitForStop() {
        waitUntil([] { return !field().isAnimating(); });
    }

    /// A real spin whose outcome is swapped for this one before the reels move.
    void playWin(const SymbolField& symbols, const std::vector<wonLineRecord>& lines) {
        // The machine prepares a real spin first, and everything it decided is then overwritten.
        // Doing it the other way round would lose the chosen outcome.
        ASSERT_TRUE(machine().runPrepare());
        SlotMachine::currentField() = symbols;
        machine().wonLines = lines;
        _cData->spinResult = {};
        _cData->scatterMarks = {};
        // The win is worked out from the lines alone. Nothing here checks that the symbols really
        // form them, so the caller has to pass a matching pair.
        _cData->spinWin = machine().calcPaylinesResult(lines);
        _cData->slotState = SlotState::Running;
        field().stopIdleAnimation(FieldAction::StopOnly);
        field().setGameField(symbols, _cData->reelStrips, FieldMode::Ordinary);
        field().beginAnimation(SpinKind::Ordinary);
    }

    /// Since the last call, without folder and ending.
    std::vector<std::string> sounds() {
        std::vector<std::string> names;
        // "sound/main_map.mp3" becomes "main_map". Taking the log empties it, so a bare call
        // serves to discard what was heard so far.
        for (const std::string& file : game().takeLog().sounds) names.push_back(std::filesystem::path(file).stem());
        return names;
    }
};

class ReelFieldAtSize : public ReelField, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ReelFieldAtSize, ReelsAndStillCellsTakeOverFromEachOtherWithoutAJump) {
    options.settings.size = {GetParam().first, GetParam().second};
    open();
    expectShows(SlotMachine::currentField());

    for (const FieldMode mode : {FieldMode::Ordinary, FieldMode::FreeSpin}) {
        // From before the reels have moved to when it is too late for any of them.
        for (const double fastStopAt : {-1.0, 0.02, 0.2, 0.45, 0.71, 0.93, 1.3, 1.8}) {
            SCOPED_TRACE(fmt::format("mode {}, fast stop at {}", static_cast<int>(mode), fastStopAt));
            const SymbolField before = SlotMachine::currentField();
            // Picks the field that is not on the screen, so every cell has to change during the
            // spin.
            const SymbolField decided = before == kFirstField ? kSecondField : kFirstField;
            spinTo(decided, mode);
            game().tick();
            // One tick after the start the old symbols must still be in place. The first reel is
            // left out of this check.
            expectShows(before, 1);

            // A negative time stands for a spin that is left to run its full length.
            if (fastStopAt >= 0) {
                wait(fastStopAt);
                EXPECT_TRUE(field().stopAnimation());
                // A second request during the same stop is refused.
                EXPECT_FALSE(field().stopAnimation());
            } else {
                waitUntil([] { return spinningReels() == 1; });
                // With only the last reel still turning, the four before it must already show the
                // outcome.
                expectShows(decided, 0, kReelCount - 2);
            }
            waitForStop();
            expectShows(decided);

            // The still cells lie on the grid by construction; this bares the reels behind them.
            field().levelStartAnimationCompletion();
            game().tick();
            expectShows(decided);
            wait(2.2);
        }
    }
}

// Two windows of 16:9 at different scales and one of 4:3.
INSTANTIATE_TEST_SUITE_P(Windows, ReelFieldAtSize,
                         testing::Values(std::pair{1440, 810}, std::pair{1920, 1080}, std::pair{1024, 768}));

TEST_F(ReelField, NoSymbolJumpsWhileAReelRunsOrStopsFast) {
    open();
    for (const FieldMode mode : {FieldMode::Ordinary, FieldMode::FreeSpin}) {
        spinTo(mode == FieldMode::Ordinary ? kFirstField : kSecondField, mode);
        // Well before the first reel comes to rest in either mode, so all of them are still
        // moving.
        wait(0.7);
        const auto seen = [] {
            std::vector<std::tuple<std::string, float, float>> result;
            for (const Picture& each : pictures("Normal_Objects_"))
                result.emplace_back(each.frame, each.at.x, each.at.y);
            return result;
        };
        const auto before = seen();
        field().stopAnimation();
        // No tick passes between the two looks, so any difference comes from the stop request
        // itself. The order is ignored because only the symbols and their places matter.
        EXPECT_THAT(seen(), UnorderedElementsAreArray(before));
        // Far less than the rest of a full spin, so the reels can only be at rest by now if the
        // fast stop worked.
        wait(0.5);
        EXPECT_FALSE(field().isAnimating());
    }
}

TEST_F(ReelField, ReelsComeToRestOneAfterAnotherOnTime) {
    open();
    // Seconds from the start of the spin to the rest of each reel, from left to right.
    const std::pair<FieldMode, std::array<double, kReelCount>> spins[] = {
        {FieldMode::Ordinary, {1.760, 2.036, 2.265, 2.508, 2.779}},
        {FieldMode::FreeSpin, {1.497, 1.648, 1.746, 1.836, 1.928}}};
    for (const auto& [mode, restTimes] : spins) {
        spinTo(kFirstField, mode);
        int ticks = 0;
        for (int reel = 0; reel < kReelCount; ++reel) {
            // Ticks until one more reel has stopped: for reel 0 while all five spin, for reel 4
            // while one does. The count is never reset, so each time is measured from the start of
            // the spin.
            for (; spinningReels() >= kReelCount - reel; ++ticks) game().tick();
            EXPECT_NEAR(ticks * kTickSeconds, restTimes[reel], kTickSeconds) << reel;
        }
    }
}

TEST_F(ReelField, AShortOrDamagedStripStillSpinsAndBlursAfterAPushedScene) {
    open();
    director().pushScene(Scene::create());
    wait(0.1);
    director().popScene();
    wait(0.1);

    // A strip of two symbols, an empty one, one with a number too high, one with a negative number
    // and one of a single symbol.
    _cData->reelStrips = {{{1, 2}, {}, {99}, {-4, 3}, {5}}};
    spinTo(kFirstField);
    // Before the first reel stops at about 1.76 seconds, so all twenty cells must be filled, and
    // with blurred pictures.
    wait(1.3);
    const std::vector<Picture> all = pictures("Normal_Objects_");
    EXPECT_EQ(all.size(), kCellCount);
    for (const Picture& picture : all) EXPECT_THAT(picture.frame, testing::EndsWith("_blur"));
    waitForStop();
    expectShows(kFirstField);
}

TEST_F(ReelField, TwoBonusSymbolsKeepThePlayerWaitingForTheThird) {
    open();
    SymbolField symbols = kFirstField;
    // The pair lies on the first two reels, so each of the three reels after them can still bring
    // the third bonus and gets a waiting sound of its own. The "oh" follows only when none does.
    symbols[0][0] = symbols[3][1] = kBonus;
    const auto suspense = [&] {
        std::vector<std::string> heard = sounds();
        std::erase_if(heard, [](const std::string& name) { return !name.starts_with("waiting") && name != "oh"; });
        return heard;
    };

    spinTo(symbols);
    waitForStop();
    EXPECT_THAT(suspense(), ElementsAre("waiting1", "waiting2", "waiting3", "oh"));

    // The third bonus comes on the last reel, so the waiting is just as long but ends without the
    // "oh".
    symbols[1][4] = kBonus;
    spinTo(symbols);
    waitForStop();
    EXPECT_THAT(suspense(), ElementsAre("waiting1", "waiting2", "waiting3"));
}

TEST_F(ReelField, TheFramesOfALineSitOnItsCellsFromEitherSide) {
    open();
    const SymbolField symbols{{{4, 1, 2, 1, 5}, {6, 4, 0, 6, 2}, {0, 5, 4, 8, 0}, {1, 2, 8, 5, 8}}};
    const wonLineRecord fromLeft{1, 3, 4, {0, 1, 2, 1, 0}, {0, 1, 2, 3, 4}};
    // Rows are listed by reel, but reels by step. This line starts on reel 4, whose row is 3, then
    // takes reel 3 in row 2 and reel 2 in row 3, and all three cells hold an 8.
    const wonLineRecord fromRight{1, 3, 8, {2, 2, 3, 2, 3}, {4, 3, 2, 1, 0}};

    for (const wonLineRecord& line : {fromLeft, fromRight}) {
        playWin(symbols, {line});
        waitUntil([] { return field().winShowRunning(); });
        wait(0.2);
        const std::vector<Picture> frames = pictures("Normal_Background_Win_Frame");
        ASSERT_EQ(frames.size(), kReelCount);
        for (int step = 0; step < kReelCount; ++step) {
            const Picture* frame = pictureOn(frames, lineCell(line, step));
            ASSERT_TRUE(frame) << step;
            // Both lines are three long, so steps 0 to 2 carry a full frame and steps 3 and 4 the
            // empty one.
            EXPECT_EQ(frame->frame.ends_with("_empty"), step >= line.length) << step;
        }
        waitForRest();
        EXPECT_THAT(pictures("Normal_Background_Win_"), IsEmpty());
    }
}

TEST_F(ReelField, ABigWinTurnsEveryJokerOverAndLeavesNothingBehind) {
    open();
    const auto effectCount = [] {
        // Counts only the particle effects that hang directly on the field.
        return std::ranges::count_if(field().children(), [](const NodePtr& child) {
            return dynamic_cast<ParticleSystem*>(child.get()) != nullptr;
        });
    };
    SymbolField jokers;
    std::vector<wonLineRecord> lines;
    for (int row = 0; row < kRowCount; ++row) {
        jokers[row].fill(kJoker);
        lines.push_back({100, 5, kJoker, {row, row, row, row, row}, {0, 1, 2, 3, 4}});
    }
    playWin(jokers, lines);
    waitForRest();
    wait(2);
    const std::vector<Picture> flipped = pictures(symbolFrameName(kFlippedJoker));
    EXPECT_EQ(flipped.size(), kCellCount);
    for (const Picture& joker : flipped) {
        // Turning over must end at the ordinary scale and full opacity. A turn cut short would
        // show up here.
        EXPECT_FLOAT_EQ(joker.sprite->scaleX(), static_cast<float>(realN));
        EXPECT_FLOAT_EQ(joker.sprite->scaleY(), static_cast<float>(realN));
        EXPECT_EQ(joker.sprite->opacity(), kOpaque);
    }

    field().showLastWin(lines, 10, 10, false, false);
    wait(1);
    // The plate is there after one second and must be gone by the sixth, without anyone closing
    // it.
    EXPECT_EQ(pictures("yourwinbase").size(), 1);
    wait(5);
    EXPECT_THAT(pictures("yourwinbase"), IsEmpty());
    EXPECT_EQ(effectCount(), 1) << "only the idle glints";
}

TEST_F(ReelField, APressEndsTheShowAfterItsLineAndTheWinIsPaidInFull) {
    open();
    SymbolField symbols;
    std::vector<wonLineRecord> lines;
    for (int row = 0; row < kRowCount; ++row) {
        // Each row is filled with a symbol of its own, which gives four separate lines for the
        // show to go through.
        symbols[row].fill(row);
        lines.push_back({1, 5, row, {row, row, row, row, row}, {0, 1, 2, 3, 4}});
    }
    playWin(symbols, lines);
    // Worked out before the win is paid, from the credits that remain once the bet is taken.
    const double expected = std::ceil(credits() + _cData->spinWin);
    waitUntil([] { return field().winShowRunning(); });
    wait(1.3);
    sounds();
    // Pressed during the show, so it must cut the show short and not start another spin, whose bet
    // would be missing from the credits below.
    spin();
    waitForRest();
    EXPECT_EQ(std::ranges::count(sounds(), "payout-all"), 1);
    EXPECT_EQ(credits(), expected);
}

TEST_F(ReelField, AScatterPairOpensShowsItsPotAndStartsTheNextSpinOpen) {
    const auto [first, second] = locationScatterPairs[0];
    open({0, 1, first, second, 2});
    spin();
    waitForStop();
    wait(0.6);
    // The opened reel shows the bet on each of its four cells, and the bet's own display makes
    // five.
    EXPECT_EQ(std::ranges::count(drive::look().texts, formatMoney(bet())), kRowCount + 1) << "and the bet itself";
    waitForRest();
    wait(0.2);

    SymbolField opened;
    // Each row is the same, as the outcome names one symbol per reel. The pair's first symbol has
    // given way to the scatter, while its second stays.
    opened.fill({0, 1, kPlaySymbolScatter, second, 2});
    expectShows(opened);
    spinTo(kFirstField);
    game().tick();
    // The next spin must set off from the opened symbols, not from those that were there before
    // they opened.
    expectShows(opened, 1);
}

TEST_F(ReelField, AJackpotTurnsItsReelsIntoJokersAndOffersItsWinToTheGamble) {
    open(kJackpot);
    spinToEnd();
    wait(0.5);
    SymbolField turned;
    // The first, third and fifth reels have turned, and the two between them keep their symbols.
    turned.fill({kJoker, 0, kJoker, 1, kJoker});
    expectShows(turned);
    EXPECT_GT(machine().doubleGameWin, 0);
    EXPECT_TRUE(shows(formatMoney(machine().doubleGameWin) + " $"));

    spinTo(kFirstField);
    game().tick();
    expectShows(turned, 1);
}

TEST_F(ReelField, EachLocationShowsItsOwnSymbols) {
    open();
    // Location 0 comes second, so its pictures have to replace those of another location.
    for (const int location : {4, 0}) {
        enterMachine(location);
        const std::vector<Picture> all = pictures("Normal_Objects_");
        ASSERT_EQ(all.size(), kCellCount);
        for (const Picture& picture : all) {
            EXPECT_THAT(picture.sprite->frame()->texture->name(),
                        testing::HasSubstr(fmt::format("Location_{}/", location + 1)));
        }
    }
}

TEST_F(ReelField, TheGambleLocksTheSpinButtonAndItsReturnSettlesTheState) {
    open();
    const double bet = _cData->BetNow;
    const struct {
        double sum;
        SlotState state;
    } endings[] = {{0, SlotState::CannotSpin}, {3 * bet, SlotState::Ready}, {bet, SlotState::Ready}};

    for (const auto& [sum, state] : endings) {
        SCOPED_TRACE(sum);
        // Credits of one and a half bets and a win of one bet put at stake: taking the stake off
        // leaves half a bet. A gamble that returns nothing then leaves too little for a spin,
        // while one that returns a single bet makes it one and a half again.
        _cData->z_value = 1.5 * bet;
        machine().doubleGameWin = bet;
        // A copy of the list, by which the nodes that the gamble adds can be told apart. They are
        // taken away so that the test itself can report the result.
        const std::vector<NodePtr> before = machine().children();
        field().stopIdleAnimation(FieldAction::DoubleUp);
        EXPECT_EQ(credits(), 0.5 * bet);
        EXPECT_FALSE(machine().spinButton->isEnabled());

        for (const NodePtr& child : machine().children()) {
            if (std::ranges::count(before, child) == 0) child->removeFromParent();
        }
        const int scoreBefore = creditScore;
        field().completeAction(sum);
        EXPECT_EQ(credits(), 0.5 * bet + sum);
        // The score grows by the whole sum returned, without the stake being taken off.
        EXPECT_EQ(creditScore, scoreBefore + sum);
        EXPECT_EQ(_cData->slotState, state);
        EXPECT_FALSE(machine().isSpinning);
        machine().hideCreditsOver();
        // Holds for all three endings, so the button is freed even when the credits do not cover a
        // spin.
        EXPECT_TRUE(machine().spinButton->isEnabled());
    }
}

}  // namespace
