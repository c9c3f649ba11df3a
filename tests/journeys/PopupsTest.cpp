// The pop-ups that pay nothing: pay table, settings, review request and tutorial overlay.

#include <fmt/core.h>

#include "core/Audio.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/files/PropertyList.h"
#include "engine/net/Http.h"
#include "engine/store/Store.h"
#include "popups/AskReviewScene.h"
#include "popups/PayTable.h"
#include "popups/SettingLayer.h"
#include "reels/SymbolFrames.h"
#include "slot/GameControllerView.h"
#include "tests/support/Ink.h"
#include "tests/support/SlotJourney.h"

using namespace engine;

namespace {

constexpr const char* kClose = "menu_close.png";
constexpr const char* kNextPage = "Paytables_01_arrow.png";

// Helpers for the pop-up tests. They either open a pop-up in the running game or read its node
// tree back into plain strings and counts, so the tests compare what is shown with the data that
// the machine plays by. Buttons and pictures are found by frame name, so a renamed frame has to be
// renamed here too.
class Popups : public SlotJourney {
protected:
    // Adds the table straight to the machine, without going through the menu. The caller's shared
    // pointer keeps the table alive after it closes, so a test can still ask whether it has a
    // parent.
    std::shared_ptr<PayTable> openPayTable() { return machine().addChild(PayTable::createTable(machine()), 301); }

    // Waits for the slide to end, so that what is read next belongs to one page.
    void turnPage() {
        press(kNextPage);
        wait(0.6);
    }

    void openSettingsOnTheMap() {
        sitDown(kLoss);
        machine().exitGame(false);
        waitForScene("WorldLayer");
        wait(3);
        press("menu_01.png");
    }

    // The frame's name must match in full, and a sprite without a picture is skipped before its
    // frame is read. The pointers are borrowed from the tree and last only as long as the nodes
    // do.
    static std::vector<Sprite*> spritesOf(Node& root, std::string_view frame) {
        std::vector<Sprite*> found;
        root.forEachVisible([&](Node& node) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && sprite->hasPicture() && sprite->frame()->name == frame) found.push_back(sprite);
        });
        return found;
    }

    /// The text that stands nearest to the right of a symbol's picture.
    static std::string textBeside(const Sprite& picture) {
        const Label* nearest = nullptr;
        for (const NodePtr& node : picture.parent()->children()) {
            const auto* label = dynamic_cast<const Label*>(node.get());
            // Picture and text count as one row only when their heights are exactly equal, so a
            // layout that shifts one of them by a fraction makes this return an empty string.
            if (!label || label->position().y != picture.position().y) continue;
            if (label->position().x > picture.position().x && (!nearest || label->position().x < nearest->position().x))
                nearest = label;
        }
        return nearest ? nearest->text() : "";
    }

    /// Reads a line's diagram back into a pattern such as "2-1-1-1-2".
    static std::string patternOf(const Sprite& grid) {
        std::string pattern;
        for (const NodePtr& cell : grid.children()) {
            // Heights grow upwards while rows count from 1 at the top. With four rows, a cell at
            // three quarters of the grid's height gives 1 - 0.75 = 0.25, times 4 is 1, plus 1 is
            // row 2. The digits follow the order of the grid's children, which therefore has to be
            // that of the reels.
            const float fromTop = 1 - cell->position().y / grid.contentSize().height;
            pattern += fmt::format("{}{}", pattern.empty() ? "" : "-", std::lround(fromTop * kRowCount) + 1);
        }
        return pattern;
    }

    // Taking the log empties it, so this counts the calls since the log was last taken, and a
    // second count straight after it finds nothing.
    int hostCalls(std::string_view method) {
        return static_cast<int>(std::ranges::count(game().takeLog().calls, method, &HostCall::method));
    }
};

TEST_F(Popups, ThePayTableShowsEachLocationsOwnSymbolsPaysAndLines) {
    options.lists.clear();
    game();
    store().setInt("Tutor", 5);
    start();
    // The loop below sits down in each location in turn, so none may be locked.
    _cData->locationsUnlocked.fill(true);

    for (int location = 0; location < kLocationCount; ++location) {
        SCOPED_TRACE(location);
        enterMachine(location);
        const auto table = openPayTable();
        turnPage();
        for (int symbol = 0; symbol < kPlaySymbolOrdinalNum; ++symbol) {
            const std::vector<Sprite*> pictures = spritesOf(*table, symbolFrameName(symbol));
            // Asserted, not just expected, because the lines below read the first picture.
            ASSERT_EQ(pictures.size(), 1) << symbol;
            // Locations share their frame names, so only the texture's path tells whose symbol is
            // drawn. Location 0 must come from "Location_1/".
            EXPECT_THAT(pictures[0]->frame()->texture->name(),
                        testing::HasSubstr(fmt::format("Location_{}/", location + 1)));
            const int fivePay = static_cast<int>(machine().distribution->payouts()->multiplier(symbol, 5));
            EXPECT_THAT(textBeside(*pictures[0]), testing::EndsWith(fmt::format("5 - {}x", fivePay)));
        }

        std::vector<std::string> shown;
        std::vector<std::string> played;
        // The first turn leaves the symbols' page. The loop then gathers diagrams for as long as
        // the title is PAYLINES and stops on the first page with another one. If no such page
        // comes up, the list stays empty and the comparison below fails.
        for (turnPage(); showsExactly("PAYLINES"); turnPage()) {
            for (const Sprite* grid : spritesOf(*table, "payline_empty.png")) shown.push_back(patternOf(*grid));
        }
        // The sets are laid end to end, so the table must show the lines in the order in which
        // they are played, not merely the same ones.
        for (const auto& set : *machine().distribution->lines()) played.insert(played.end(), set.begin(), set.end());
        EXPECT_EQ(shown, played);
        press(kClose);
        EXPECT_FALSE(table->parent());
    }
}

// In a wide window the board would stand out at the right of the table, its entries cut by the table's glow.
TEST_F(Popups, ThePayTableOpenedFromTheMenuHidesTheBoardUntilItCloses) {
    options.settings.size = {1920, 1080};
    sitDown(kLoss);
    press("menu_1.png");
    waitForButton("menu_btn.png");
    wait(1);
    const auto entries = drive::reachableButtons();
    // Several entries of the menu can share this frame name, so a press by name could not choose
    // between them. Buttons of other names count as height 0, which leaves the highest entry as
    // the one tapped.
    game().tap(std::ranges::max(entries, {}, [](const auto& button) {
                   return button.name == "menu_btn.png" ? button.at.y : 0;
               }).at);
    wait(1);
    EXPECT_TRUE(shows("GAME RULES"));
    EXPECT_FALSE(shows("LOBBY"));
    EXPECT_FALSE(hasButton("menu_btn.png"));

    press(kClose);
    wait(1);
    EXPECT_FALSE(shows("GAME RULES"));
    // The board was only hidden, so its text and its entries must come back without the menu being
    // opened again.
    EXPECT_TRUE(shows("LOBBY"));
    EXPECT_TRUE(hasButton("menu_btn.png"));
}

TEST_F(Popups, ThePayTableHasRoomForAnyNumberOfLines) {
    sitDown(kLoss);
    ValueMap list = loadPropertyList((options.lists / "1.plist").string());
    // Four sets of fifty make 200 lines.
    list["line_patterns"] = ValueVector(4, ValueVector(50, "1-2-3-4-1"));
    machine().loadLocation(list);

    openPayTable();
    for (int page = 0; page < 14; ++page) press(kNextPage);
    wait(0.6);
    EXPECT_TRUE(showsExactly("LINE 200"));
    EXPECT_FALSE(showsExactly("LINE 192")) << "paging during a slide must end on one whole page";
}

TEST_F(Popups, OnlyALongSwipeTurnsThePayTableAndNeverAroundItsEnd) {
    sitDown(kLoss);
    openPayTable();
    // A negative distance drags to the left, which asks for the next page.
    const auto swipe = [this](float distance) {
        game().drag({720, 400}, {720 + distance, 400}, 0.2);
        wait(0.6);
    };
    // On the first page a long swipe to the right must not wrap round to the last one, and 100 to
    // the left is too short to turn. Both have to leave the rules in place before the long swipe
    // to the left is tried.
    swipe(400);
    swipe(-100);
    EXPECT_TRUE(shows("GAME RULES"));
    swipe(-400);
    EXPECT_TRUE(shows("SYMBOL PAYOUTS"));
}

TEST_F(Popups, TheSwitchesSilenceWhatTheySayAlsoAfterARestart) {
    openSettingsOnTheMap();
    ASSERT_TRUE(audio().isMusicPlaying());
    // Throws away what was heard on the way here, so the next take holds only the sounds of the
    // two presses.
    game().takeLog();
    press("Settings_buttons_01c.png");
    press("Settings_buttons_01b.png");
    // Even the press that turns the effects off is silent, so the switch acts before its own tap
    // would sound. The music goes on, as it has a switch of its own.
    EXPECT_THAT(game().takeLog().sounds, testing::IsEmpty());
    EXPECT_TRUE(audio().isMusicPlaying());
    press("Settings_buttons_01d.png");
    EXPECT_FALSE(audio().isMusicPlaying());

    useReels(kFiveOfAKind);
    restart();
    enterMachine();
    spinToEnd();
    machine().exitGame(false);
    waitForScene("WorldLayer");
    wait(3);
    press("menu_01.png");
    // Covers a winning spin, the way back to the map and the taps on it, all after the restart, so
    // both switches must have been stored.
    EXPECT_THAT(game().takeLog().sounds, testing::IsEmpty());
    EXPECT_TRUE(store().getBool("notification"));

    press("Settings_buttons_01d.png");
    wait(3);
    // Only the map's music is heard and no tap, because the effects are still off. Turning them on
    // below makes that very press the first tap to sound.
    EXPECT_THAT(game().takeLog().sounds, testing::ElementsAre("sound/main_map.mp3"));
    press("Settings_buttons_01c.png");
    EXPECT_THAT(game().takeLog().sounds, testing::ElementsAre(soundFile(Sound::ButtonTap)));
}

TEST_F(Popups, TheInfoPageLinksToPagesThatExist) {
    openSettingsOnTheMap();
    press("Settings_buttons_01.png");
    for (const std::string& address :
         {settings.privacyPolicyURL, settings.termsOfUseURL, settings.licenceAgreementURL}) {
        press(address);
        closeMessage("This address could not be opened:\n" + address);
        EXPECT_EQ(hostCalls("showURL"), 1);
        std::optional<bool> served;
        http().send({.url = address, .onResponse = [&served](const HttpResponse& answer) { served = answer.ok; }});
        // The answer is written into a local variable by reference, so the wait has to come before
        // this pass ends and the variable goes.
        waitUntil([&served] { return served.has_value(); });
        EXPECT_TRUE(*served) << address;
    }
    EXPECT_FALSE(hasButton("Settings_buttons_01c.png"));
    press(kClose);
    waitForButton("menu_01.png");
}

TEST_F(Popups, EveryTextOnTheInfoPageStandsOutFromTheWood) {
    // Readability guidelines ask this much of ordinary text against what lies behind it.
    constexpr double kLeastContrast = 4.5;
    options.settings.size = {1024, 768};
    openSettingsOnTheMap();
    press("Settings_buttons_01.png");
    wait(3);

    std::vector<Label*> texts;
    director().runningScene()->forEachVisible([&texts](Node& node) {
        // Looks only beneath the settings, so that labels of the map behind them are not measured.
        if (!dynamic_cast<SettingLayer*>(&node)) return;
        node.forEachVisible([&texts](Node& each) {
            if (auto* label = dynamic_cast<Label*>(&each); label && !label->text().empty()) texts.push_back(label);
        });
    });
    // Guards against a search that finds too little and passes unnoticed. A text added to the page
    // or taken from it changes this number.
    ASSERT_THAT(texts, testing::SizeIs(8));
    const Ink ink(game(), {texts.begin(), texts.end()});
    for (const Label* text : texts) {
        // The label's own box is carried into world space, so its scale and place on the screen
        // are accounted for.
        const Rect box = text->toWorld().bounds({{}, text->contentSize()});
        const double glyphs = ink.medianLuminanceWithin(box);
        const double behind = ink.backgroundLuminanceWithin(box);
        EXPECT_GE(Ink::contrast(glyphs, behind), kLeastContrast)
            << text->text() << ": glyphs " << glyphs << " on " << behind;
    }
}

TEST_F(Popups, TheReviewRequestRatesOrNotesTheTimeAndGoes) {
    sitDown(kLoss);
    for (const char* answer : {"askreview-okback.png", "askreview-later.png"}) {
        // Checked at the start of both passes, so it also proves that agreeing to rate leaves no
        // reminder date behind. Only the second answer, "later", may store one.
        EXPECT_FALSE(store().has("kAppiraterReminderRequestDate"));
        machine().addChild(AskReviewScene::create(), 1000);
        wait(1);
        EXPECT_FALSE(hasButton("spin_01.png"));
        press(answer);
        // The cast makes this compare the characters. Two plain C strings would be compared by
        // address.
        if (answer == std::string_view("askreview-okback.png")) closeMessage("No rating page is set");
        waitForButton("spin_01.png");
    }
    // Counted over both answers, so "later" must not ask the host for a rating.
    EXPECT_EQ(hostCalls("rateUS"), 1);
    EXPECT_GT(store().getDouble("kAppiraterReminderRequestDate"), kStartOfTime);
}

TEST_F(Popups, TheTutorialOverlayPagesRoundAndGivesTheStateBack) {
    sitDown(kLoss);
    machine().showTutor();
    EXPECT_EQ(_cData->slotState, SlotState::Tutorial);
    // The closing 1 checks that the page after the fifth is the first again.
    for (const int page : {1, 2, 3, 4, 5, 1}) {
        wait(0.6);
        EXPECT_EQ(spritesOf(machine(), fmt::format("tutorial_page{}", page)).size(), 1) << page;
        // Two presses in quick succession must move on by one page only, as the list expects page
        // 2 after the pair on page 1.
        press("temno.png");
        press("temno.png");
    }
    press("tutorial_header_close");
    EXPECT_EQ(_cData->slotState, SlotState::Ready);
    waitForButton("spin_01.png");
}

}  // namespace
