// The pop-up that shows what a bonus game or a run of free spins has won.

#include "popups/ResultsShow.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "slot/GameControllerView.h"
#include "tests/support/Ink.h"
#include "tests/support/SlotJourney.h"

using namespace engine;

namespace {

struct Case {
    const char* name;
    Size window;
    bool afterFreeSpins;
    double amount;
};

void PrintTo(const Case& each, std::ostream* out) {
    *out << each.name;
}

std::string describe(const Rect& box) {
    return fmt::format("{}..{} by {}..{}", box.minX(), box.maxX(), box.minY(), box.maxY());
}

class FeatureResults : public SlotJourney, public testing::WithParamInterface<Case> {
protected:
    static Sprite* findPicture(std::string_view frame) {
        Sprite* found = nullptr;
        director().runningScene()->forEachVisible([&](Node& node) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            if (!found && sprite && sprite->hasPicture() && sprite->frame()->name == frame) found = sprite;
        });
        return found;
    }

    static Rect boxOf(const Node& node) { return node.toWorld().bounds({{}, node.contentSize()}); }
};

/// A bonus game's prize is drawn around a mean of at most 300 bets of at most 600 000, with a spread of 15 per cent of
/// it: ten digits are far more than any pays.
constexpr double kLargest = 9'999'999'999;

// The YOU WON ribbon runs along the foot of the plaque's picture, over this share of its height.
constexpr float kRibbonShare = 58.f / 170;

TEST_P(FeatureResults, TheAmountStaysOnItsPlaqueBelowTheHeadingAsItThrobs) {
    options.settings.size = GetParam().window;
    sitDown(kLoss);
    ResultsShow::initWithFreeSpinsOrBonusGame(GetParam().afterFreeSpins, GetParam().amount, machine());
    wait(1);

    Sprite* plaque = findPicture("freespins_results_02");
    ASSERT_TRUE(plaque);
    Sprite* heading = findPicture(GetParam().afterFreeSpins ? "freespins_results_01" : "bonusgame_results_01");
    ASSERT_TRUE(heading);
    Label* amount = nullptr;
    for (const NodePtr& child : plaque->children()) {
        if (auto* label = dynamic_cast<Label*>(child.get())) amount = label;
    }
    ASSERT_TRUE(amount);

    Rect velvet = boxOf(*plaque);
    velvet.origin.y += kRibbonShare * velvet.size.height;
    velvet.size.height *= 1 - kRibbonShare;
    // The largest box that the amount takes once round its throb, which lasts 1.6 seconds.
    Rect drawn = Ink(game(), {amount}).box();
    for (int step = 0; step < 16; ++step) {
        wait(0.1);
        const Rect now = Ink(game(), {amount}).box();
        const Vec2 low{std::min(drawn.minX(), now.minX()), std::min(drawn.minY(), now.minY())};
        const Vec2 high{std::max(drawn.maxX(), now.maxX()), std::max(drawn.maxY(), now.maxY())};
        drawn = {low, Size(high.x - low.x, high.y - low.y)};
    }
    ASSERT_GT(drawn.size.width, 0);
    EXPECT_TRUE(drawn.minX() >= velvet.minX() && drawn.maxX() <= velvet.maxX() && drawn.minY() >= velvet.minY() &&
                drawn.maxY() <= velvet.maxY())
        << "the amount takes " << describe(drawn) << " of the velvet's " << describe(velvet);
    const Rect overlap = Ink(game(), {heading}).boxWithin(drawn);
    EXPECT_EQ(overlap.size.width, 0) << "the heading reaches into the amount's " << describe(drawn) << " over "
                                     << describe(overlap);
}

INSTANTIATE_TEST_SUITE_P(Amounts, FeatureResults,
                         testing::Values(Case{"BonusGame154480At1024x768", {1024, 768}, false, 154'480},
                                         Case{"BonusGameLargestAt1024x768", {1024, 768}, false, kLargest},
                                         Case{"BonusGameLargestAt1920x1080", {1920, 1080}, false, kLargest},
                                         Case{"BonusGame7At1440x810", {1440, 810}, false, 7},
                                         Case{"FreeSpinsLargestAt1024x768", {1024, 768}, true, kLargest},
                                         Case{"FreeSpins154480At1440x810", {1440, 810}, true, 154'480}),
                         testing::PrintToStringParamName());

}  // namespace
