// What the desktop's stand-ins for a phone's services answer on screen: each button that asks them gets a message.

#include "core/Settings.h"
#include "host/desktop/DesktopServices.h"
#include "slot/GameControllerView.h"
#include "tests/support/SlotJourney.h"
#include "tools/drive/Look.h"

namespace {

constexpr const char* kMenuEntry = "menu_btn.png";

class Services : public SlotJourney {
protected:
    /// Every place where a tap reaches a button of this name, from the top of the window down.
    static std::vector<engine::Vec2> allButtons(std::string_view name) {
        std::vector<engine::Vec2> places;
        for (const drive::Look::Button& button : drive::reachableButtons()) {
            if (button.name == name) places.push_back(button.at);
        }
        std::ranges::sort(places, std::greater{}, &engine::Vec2::y);
        return places;
    }

    int calls(std::string_view method) {
        return static_cast<int>(std::ranges::count(game().takeLog().calls, method, &engine::HostCall::method));
    }
};

TEST_F(Services, EachOfTheFourFreeCoinsButtonsSaysWhomItInvited) {
    options.settings.friends = {"ann", "bob", "cy", "dee"};
    openMap();
    press("fb_01.png");
    waitForButton("GetFreeCoins_Gif_01.png");
    std::vector<engine::Vec2> buttons = allButtons("GetFreeCoins_Gif_01.png");
    std::ranges::copy(allButtons("GetFreeCoins_F_01.png"), std::back_inserter(buttons));
    ASSERT_EQ(buttons.size(), 4u);
    game().takeLog();
    for (const engine::Vec2 button : buttons) {
        game().tap(button);
        closeMessage("You invited\nann, bob, cy\nand 1 more.");
    }
    EXPECT_EQ(calls("sendRequests"), 4);
}

TEST_F(Services, TheSlotScenesInviteButtonAndFriendsEntryTellHowToNameFriends) {
    options.settings.profileId = "p42";
    sitDown(kLoss);
    press("fb_btn1.png");
    closeMessage("NO FRIENDS SET");

    press("menu_1.png");
    waitForButton(kMenuEntry);
    // PAY TABLE, LOBBY, INBOX, FRIENDS from the top.
    game().tap(allButtons(kMenuEntry).at(3));
    closeMessage("Name them with --friend ID,\nor friend = ID in settings.ini.\nYour own ID is p42.");
    EXPECT_EQ(calls("sendRequests"), 2);
}

TEST_F(Services, TheSupportLetterAndTheLinksSayWhetherTheyOpened) {
    options.settings.game.supportEmail = "help@zarnova.example";
    // Too long for the page even in two lines: it shows its start and its end, and opens in full.
    const std::string longAddress = "https://legal.zarnova.example/" + std::string(150, 'x') + "/privacy.html";
    options.settings.game.privacyPolicyURL = longAddress;
    sitDown(kLoss);
    machine().exitGame(false);
    waitForScene("WorldLayer");
    wait(3);
    press("menu_01.png");

    press("Settings_buttons_01e.png");
    closeMessage("No mail program could be\nopened for a letter to\nhelp@zarnova.example.");

    std::vector<std::string> opened;
    game().services().openLink = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    press("Settings_buttons_01e.png");
    closeMessage("A letter to\nhelp@zarnova.example is waiting\nin your mail program.");
    press("Settings_buttons_01.png");
    press(settings.termsOfUseURL);
    closeMessage("Your browser opens\n" + settings.termsOfUseURL);
    EXPECT_THAT(drive::look().texts,
                testing::Contains(testing::AllOf(testing::StartsWith("https://legal.zarnova"),
                                                 testing::EndsWith("xx/privacy.html"), testing::HasSubstr("\n..."))));
    press(longAddress);
    // And in the message, at a slash or else where a line is full.
    closeMessage("Your browser opens\nhttps://legal.zarnova.example/\n" + std::string(40, 'x') + "\n");
    EXPECT_THAT(opened, testing::ElementsAre("mailto:help@zarnova.example?subject=Zarnova%20Slot",
                                             settings.termsOfUseURL, longAddress));
}

}  // namespace
