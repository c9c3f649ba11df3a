// The online screens against a server that answers everything with hostile content: the game must neither crash nor
// hang, and must pay nothing for it.

#include <fmt/core.h>

#include <filesystem>

#include "core/FacebookInterface.h"
#include "core/Globals.h"
#include "core/ProfilePictures.h"
#include "core/SavedState.h"
#include "engine/draw/Image.h"
#include "engine/files/Files.h"
#include "online/FriendLayer.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/HostileServer.h"
#include "tests/support/SensiblePlayer.h"
#include "tests/support/SlotJourney.h"
#include "world/WorldLayer.h"

namespace {

constexpr const char* kNetworkWarning = "Network Connection Error!";
constexpr int kCreditsTourney = 4;
/// What the whole game may hold, with a leaderboard of pictures of any size.
constexpr std::size_t kMostMegabytes = 450;

// The shift by 20 divides by 1,048,576 and drops the remainder, so a heap of 450.9 counts as 450
// and still meets the limit.
std::size_t heapMegabytes() {
    return heapInUse() >> 20;
}

}  // namespace

// GoogleTest finds this by argument-dependent lookup, which searches the namespace of Hostility
// but not an unnamed one. It therefore stands between the two unnamed blocks.
void PrintTo(const Hostility& hostility, std::ostream* out) {
    *out << hostility.name;
}

namespace {

// Runs its tests once per entry of hostilities(). Both tests bring the game to its starting point
// before they construct the server, and the server stays in scope through the restart, so the next
// launch meets the same answers.
class Hostile : public SlotJourney, public testing::WithParamInterface<Hostility> {
protected:
    SensiblePlayer player() { return SensiblePlayer(game()); }

    void openLeaderboard() {
        press("cup_01.png");
        waitForScene("LeaderboardLayer");
        wait(3);
        game().drag({900, 100}, {900, 800}, 0.3);
        wait(2);
        press("Leaderboards_back_01.png");
        waitForScene("WorldLayer");
    }

    /// As after a log-in for sending or for receiving gifts.
    void openFriendZone(int purpose) {
        // createLayer takes no argument, so the purpose travels in the shared fbIndex and is set
        // before the layer exists.
        fbIndex = purpose;
        WorldLayer::getCurrentWorld()->addChild(FriendLayer::createLayer(), 1000);
        wait(3);
        game().drag({700, 200}, {700, 600}, 0.3);
        wait(1);
        // What the zone shows depends on the answers, so the close button is pressed only when it
        // is there.
        if (hasButton("menu_close.png")) press("menu_close.png");
        player().goToMap();
    }

    /// Ends at a machine or back on the map after a warning.
    void tryToEnter() {
        press("casual_01.png");
        // Either ending stops the wait, because it depends on the answers whether the entry gets
        // through.
        waitUntil([] { return drive::runningSceneName() == "GameControllerView" || shows(kNetworkWarning); }, 120);
        player().goToMap();
    }
};

TEST_P(Hostile, TheMapLeaderboardFriendZoneAndEntryStandFirm) {
    openMap({{"stageCount", 8}});
    // Saved before the server exists, so the restart at the end has the opening balances to return
    // to.
    saveLastDictionary();
    const int bank = _cData->LizardBank;
    HostileServer server(GetParam());
    // The gifts, the bank and the rivals.
    for (const char* button : {"gift_01.png", "sales_01.png", "idol_01.png"}) {
        press(button);
        wait(3);
        player().goToMap();
        // Checked after each button, so a failure names the screen that changed the balance.
        EXPECT_EQ(credits(), kCredits) << button;
        EXPECT_EQ(_cData->LizardBank, bank) << button;
    }
    openLeaderboard();
    EXPECT_LE(heapMegabytes(), kMostMegabytes);
    openFriendZone(kLoginMapSendGifts);
    openFriendZone(kLoginMapReceiveGifts);
    tryToEnter();
    EXPECT_EQ(credits(), kCredits);
    // The same sums are checked again from the save, which would reveal a payment that was stored
    // but not yet visible.
    restart();
    EXPECT_EQ(credits(), kCredits);
    EXPECT_EQ(_cData->LizardBank, bank);
}

// The seat is taken before the server exists, so the hostile answers reach a room that is already
// running, not the entry to it.
TEST_P(Hostile, ARoomAndItsChatStandFirm) {
    sitDown(kLoss, 0, kCreditsTourney);
    saveLastDictionary();
    HostileServer server(GetParam());
    wait(5);
    if (hasButton("chat_btn.png")) {
        press("chat_btn.png");
        wait(4);
        // Looked up again, since the button may be gone after four seconds of chat.
        if (hasButton("chat_btn.png")) press("chat_btn.png");
    }
    wait(5);
    player().goToMap();
    EXPECT_EQ(credits(), kCredits);
    restart();
    EXPECT_EQ(credits(), kCredits);
}

// The entry's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Server, Hostile, testing::ValuesIn(hostilities()),
                         [](const testing::TestParamInfo<Hostility>& info) { return info.param.name; });

class HostilePictures : public SlotJourney {};

TEST_F(HostilePictures, KeptFilesAreShrunkOrRemovedAndNoneIsKeptLarge) {
    openMap({{"stageCount", 8}});
    const std::vector<Hostility> all = hostilities();
    // The name must match an entry of hostilities(). The list is held in a variable because the
    // iterator found points into it.
    HostileServer server(*std::ranges::find(all, "HugePictures", &Hostility::name));
    // Left by an earlier start that kept whatever came.
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(ProfilePictures::path("big1")).parent_path());
    // At four bytes a pixel this picture would take 256 MB once decoded, more than half of what
    // the game may hold. It must be removed, while the smaller one below is shrunk.
    ASSERT_TRUE(engine::files().write(ProfilePictures::path("big1"), blackPng(8192, 8192)));
    ASSERT_TRUE(engine::files().write(ProfilePictures::path("big2"), blackPng(1500, 1000)));

    press("cup_01.png");
    waitForScene("LeaderboardLayer");
    wait(3);
    EXPECT_LE(heapMegabytes(), kMostMegabytes);
    EXPECT_GE(server.count("big3/picture"), 1);
    // The kept file of big2 is usable after shrinking, so it is not fetched again; big3 has no
    // file and must be asked for.
    EXPECT_EQ(server.count("big2/picture"), 0);
    for (int row = 1; row <= 50; ++row) {
        const std::string path = ProfilePictures::path(fmt::format("big{}", row));
        // A row without a file is fine; only what was kept has to be small and readable.
        if (!fs::exists(path)) continue;
        const auto header = engine::Image::decodeHeader(engine::files().read(path).value_or(""));
        ASSERT_TRUE(header) << path;
        EXPECT_LE(std::max(header->width, header->height), ProfilePictures::kKeptSide) << path;
    }
    EXPECT_FALSE(fs::exists(ProfilePictures::path("big1")));
    const auto shrunk = engine::Image::decodeHeader(engine::files().read(ProfilePictures::path("big2")).value_or(""));
    ASSERT_TRUE(shrunk);
    // The longer side becomes 256, and 1000 * 256 / 1500 = 170.67 is cut to 170.
    EXPECT_EQ(std::pair(shrunk->width, shrunk->height), std::pair(256, 170));
}

TEST_F(HostilePictures, PicturesThatFinishAfterTheGameHasClosedAreDropped) {
    openMap({{"stageCount", 8}});
    const std::vector<Hostility> all = hostilities();
    HostileServer server(*std::ranges::find(all, "LargePictures", &Hostility::name));
    // A file on disk serves as the sign that a picture was shown.
    const auto anyShown = [] {
        for (int row = 1; row <= 50; ++row) {
            if (engine::files().exists(ProfilePictures::path(fmt::format("large{}", row)))) return true;
        }
        return false;
    };
    // The player closes the game as soon as the first picture is shown, and comes back.
    press("cup_01.png");
    waitUntil(anyShown);
    restart();
    // Gives downloads that were under way at the restart time to arrive, so that a late save would
    // be seen below.
    wait(2);
    int kept = 0;
    int asked = 0;
    for (int row = 1; row <= 50; ++row) {
        // Counted before the check for a file, so rows whose picture was dropped are included.
        asked += server.count(fmt::format("large{}/picture", row));
        const std::string path = ProfilePictures::path(fmt::format("large{}", row));
        if (!engine::files().exists(path)) continue;
        ++kept;
        const auto header = engine::Image::decodeHeader(engine::files().read(path).value_or(""));
        ASSERT_TRUE(header) << path;
        EXPECT_LE(std::max(header->width, header->height), ProfilePictures::kKeptSide) << path;
    }
    // Those shown before leaving are kept; the rest reached no portrait, and none was saved on its own.
    EXPECT_GT(kept, 0);
    // If late pictures were saved too, kept would catch up with asked.
    EXPECT_LT(kept, asked);
    EXPECT_LE(heapMegabytes(), kMostMegabytes);
}

}  // namespace
