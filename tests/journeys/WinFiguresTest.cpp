// What a win shows against what it pays: every frame of the show, from the tap to the machine's rest.

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/SavedState.h"
#include "engine/Engine.h"
#include "engine/store/Store.h"
#include "reels/GameFieldView.h"
#include "slot/GameControllerView.h"
#include "slot/SceneAssets.h"
#include "tests/support/SlotJourney.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

/// Its field's lines, with jokers for the jackpot reels, pay five times the jackpot's base, so the jackpot holds them
/// to one and a half times; a money pot comes with the run and again with the jackpot.
const fs::path kHeldDown = fs::path(ZARNOVA_TEST_LISTS) / "held-down";
/// Its jackpot's lines pay a fortieth of the base, so the jackpot raises them to half of it.
const fs::path kHeldUp = fs::path(ZARNOVA_TEST_LISTS) / "held-up";
/// No line of its jackpot wins, and the jackpot pays half of its base all the same, with a money pot twice.
const fs::path kNoLines = fs::path(ZARNOVA_TEST_LISTS) / "no-lines";

std::optional<double> amountIn(std::string text) {
    std::erase(text, ' ');
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return std::stod(text);
}

/// Every figure that the machine showed while a run was on.
struct Figures {
    enum class Kind { Line, Banner, Other };
    struct Seen {
        Kind kind;
        double amount;
    };

    std::vector<double> credits;  ///< Each change of the credits label.
    double highestAmount = 0;     ///< On the reel field: line labels, the banner's amount.
    double highestMultiple = 0;   ///< Bubbles and the banner's corner.
    std::set<std::string> bannerAmounts;

    void take(GameFieldView& field, const Label* creditsLabel) {
        if (creditsLabel) {
            const std::optional<double> shown = amountIn(creditsLabel->text());
            if (shown && (credits.empty() || credits.back() != *shown)) credits.push_back(*shown);
        }
        // A label is known by its address only while it lives: the next may take the same.
        std::map<const Node*, Seen> now;
        field.forEachVisible([&](Node& node) {
            const auto* label = dynamic_cast<const Label*>(&node);
            if (!label || label->drawnOpacity() == 0) return;
            const std::string& text = label->text();
            std::smatch match;
            if (std::regex_match(text, match, std::regex("x?([0-9.]+)!?")) && text != match[1].str()) {
                highestMultiple = std::max(highestMultiple, std::stod(match[1]));
                return;
            }
            std::optional<Seen> seen;
            if (text.ends_with(" $")) {
                bannerAmounts.insert(text);
                seen = Seen{Kind::Banner, amountIn(text.substr(0, text.size() - 2)).value_or(0)};
            } else if (const std::optional<double> amount = amountIn(text); amount && label->parent() == &field) {
                // The money pot's labels come before the won-lines show, and may still be floating in it.
                seen = Seen{field.winShowRunning() ? Kind::Line : Kind::Other, *amount};
            }
            if (!seen) return;
            highestAmount = std::max(highestAmount, seen->amount);
            const auto known = live.find(label);
            now[label] = known == live.end() ? *seen : known->second;
        });
        for (const auto& [label, seen] : live) {
            if (!now.contains(label)) gone.push_back(seen);
        }
        live = std::move(now);
    }

    double sum(Kind kind) const {
        double sum = 0;
        for (const Seen& seen : gone) sum += seen.kind == kind ? seen.amount : 0;
        for (const auto& [label, seen] : live) sum += seen.kind == kind ? seen.amount : 0;
        return sum;
    }
    double lineLabelsSum() const { return sum(Kind::Line); }
    double bannersSum() const { return sum(Kind::Banner); }

private:
    std::map<const Node*, Seen> live;
    std::vector<Seen> gone;
};

/// The label on the panel of this picture.
const Label* labelOn(std::string_view panel) {
    const Label* found = nullptr;
    director().runningScene()->forEachVisible([&](Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (found || !sprite || !sprite->hasPicture() || sprite->frame()->name != panel) return;
        for (const NodePtr& child : sprite->children()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get())) found = label;
        }
    });
    return found;
}

struct ShowCase {
    const char* name;
    const fs::path* lists;  ///< Or the reels of `SlotJourney`.
    std::array<int, kReelCount> reels;
    double linesInBets;   ///< What the labels of the show's lines add up to.
    double bannerInBets;  ///< What the last-win banner shows.
    double paidInBets;    ///< The whole run.

    friend void PrintTo(const ShowCase& each, std::ostream* out) { *out << each.name; }
};

class WinFigures : public SlotJourney, public testing::WithParamInterface<ShowCase> {
protected:
    /// Spins once and takes the figures of every tick until the machine rests and its banner has stood a while.
    /// Meanwhile keeps the data folder as a kill would leave it, every quarter of a second.
    Figures spinTakingFigures() {
        Figures figures;
        game().afterTick = [this, &figures, ticks = 0]() mutable {
            figures.take(*GameFieldView::sharedFieldView(), labelOn("Credits_01.png"));
            if (++ticks % (kTicksPerSecond / 4) != 0) return;
            kills.push_back(folder.path() / fmt::format("kill{}", kills.size()));
            fs::copy(options.settings.dataDir, kills.back(), fs::copy_options::recursive);
        };
        spinToEnd();
        wait(1);
        game().afterTick = nullptr;
        return figures;
    }

    /// Starts the game on some of the kills' folders, spread over the run, and lets the machine come to rest. Each
    /// must end with the run paid once or not at all.
    void expectKillsPayOnceOrNothing(double before, double after) {
        constexpr std::size_t kPlayedOn = 4;
        ASSERT_GE(kills.size(), kPlayedOn);
        quit();
        std::set<double> endings;
        for (std::size_t chosen = 0; chosen < kPlayedOn; ++chosen) {
            options.settings.dataDir = kills[chosen * (kills.size() - 1) / (kPlayedOn - 1)];
            start();
            enterMachine();
            waitForRest();
            endings.insert(credits());
            quit();
        }
        EXPECT_THAT(endings, testing::ElementsAre(before, after));
    }

    std::vector<fs::path> kills;
};

TEST_P(WinFigures, StayWithinWhatTheRunPaysWhileTheCreditsCountUpToItAndAKillPaysOnceAtMost) {
    const ShowCase& each = GetParam();
    if (each.lists) {
        options.lists = *each.lists;
    } else {
        useReels(each.reels);
    }
    openMap();
    // Every line set, so that the jackpots have four lines to share their win between, and the longest show has eight.
    engine::store().setInt(kLineSetKey, bet_hand::kSetCount - 1);
    enterMachine();
    // As the last run would have left it.
    saveLastDictionary();
    const double before = credits();
    const Figures figures = spinTakingFigures();
    const double paid = credits() - before + bet();
    const double linesWin = each.linesInBets * bet();
    ASSERT_EQ(paid, each.paidInBets * bet()) << "the money changed";

    // From the bet's debit on, the label only counts up, to what is paid, and no change of it is more than a small
    // part of the win.
    const std::string counted = testing::PrintToString(figures.credits);
    const auto debited = std::ranges::find(figures.credits, before - bet());
    ASSERT_NE(debited, figures.credits.end()) << counted;
    const std::vector<double> afterBet(debited, figures.credits.end());
    EXPECT_EQ(afterBet.back(), credits()) << counted;
    EXPECT_TRUE(std::ranges::is_sorted(afterBet)) << counted;
    EXPECT_LE(std::ranges::max(afterBet), credits()) << counted;
    for (std::size_t i = 1; i < afterBet.size(); ++i) EXPECT_LE(afterBet[i] - afterBet[i - 1], 0.05 * paid) << counted;

    EXPECT_EQ(figures.lineLabelsSum(), linesWin);
    EXPECT_LE(figures.highestAmount, paid);
    EXPECT_LE(figures.highestMultiple, paid / bet());
    EXPECT_THAT(figures.bannerAmounts, testing::ElementsAre(formatMoney(each.bannerInBets * bet()) + " $"));

    expectKillsPayOnceOrNothing(before, credits());
}

// Each of the eight lines of five pays 343.75 credits, which no label can show, and a show of more than four lines
// quickens as it goes.
INSTANTIATE_TEST_SUITE_P(, WinFigures,
                         testing::Values(ShowCase{"JackpotHeldDown", &kHeldDown, {}, 30, 30, 38},
                                         ShowCase{"JackpotHeldUp", &kHeldUp, {}, 20, 20, 20},
                                         ShowCase{"JackpotWithoutLines", &kNoLines, {}, 0, 10, 18},
                                         ShowCase{"EightLines", nullptr, {0, 0, 0, 0, 0}, 50, 50, 50}),
                         [](const auto& info) { return info.param.name; });

using FreeSpinFigures = SlotJourney;

// Every free spin of three jokers wins, so the streak's shares grow with each, and the series reaches its upper bound
// halfway.
TEST_F(FreeSpinFigures, CountTheWinningsUpWithTheComboSharesAndShowNoneThatPassesTheBound) {
    sitDown(kFreeSpins);
    spin();
    waitUntil([] { return _cData->slotState == SlotState::FreeSpinsStarting; });
    std::vector<double> shown;
    Figures figures;
    game().afterTick = [&] {
        const Label* counter = labelOn("CurrentWin.png");
        const std::optional<double> amount = counter ? amountIn(counter->text()) : std::nullopt;
        if (amount && (shown.empty() || shown.back() != *amount)) shown.push_back(*amount);
        figures.take(*GameFieldView::sharedFieldView(), nullptr);
    };
    press("temno.png");
    waitUntil([] { return !_cData->freeSpinMode; }, 200);
    game().afterTick = nullptr;
    const double total = _cData->freeSpinsWin;
    ASSERT_EQ(total, 1.5 * SlotMachine::kFreeSpinsAwarded * kFreeSpinFactors[3] * bet());

    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), total);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i] - shown[i - 1], 0.2 * bet()) << shown[i];
    // What the lines and the banners of the spins say they add up to no more than the series pays.
    EXPECT_LE(figures.lineLabelsSum(), total);
    EXPECT_LE(figures.bannersSum(), total);
}

}  // namespace
