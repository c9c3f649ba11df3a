#include "core/Globals.h"
#include "core/LocationAssets.h"
#include "core/Symbols.h"
#include "core/Tables.h"
#include "engine/Engine.h"
#include "reels/SymbolFrames.h"
#include "tests/support/Journey.h"

using namespace engine;

namespace {

class BakedAssets : public Journey {
protected:
    // Each test names what it looks for; what the first screens lack is for their own journeys to report.
    BakedAssets() { expectsMissingAssets = true; }
};

// The baker keeps its own table of which symbol is each location's money pot.
TEST_F(BakedAssets, EveryLocationHasTheSymbolsThatTheRulesName) {
    start();
    for (locationIndex = 0; locationIndex < std::ssize(locationScatterPairs); ++locationIndex) {
        const std::string sheet = locationAssetPath("ReelSymbols.plist");
        SCOPED_TRACE(sheet);
        ASSERT_TRUE(frameCache().addSheet(sheet));
        for (int symbol = 0; symbol <= kPlaySymbolScatter; ++symbol) {
            EXPECT_TRUE(frameCache().find(symbolFrameName(symbol))) << symbol;
            EXPECT_TRUE(frameCache().find(blurredSymbolFrameName(symbol))) << symbol;
        }
        EXPECT_TRUE(frameCache().find(symbolFrameName(locationScatterPairs[locationIndex].second, 3)));
        frameCache().removeSheet(sheet);
    }
    locationIndex = 0;
}

TEST_F(BakedAssets, APictureStoredInFinerDetailKeepsItsLayoutSize) {
    start();
    const SpritePtr door = Sprite::fromFile("quellin_perexod_top.png");
    EXPECT_GT(door->frame()->source.size.width, 960);
    EXPECT_FLOAT_EQ(door->contentSize().width, 960);
}

}  // namespace
