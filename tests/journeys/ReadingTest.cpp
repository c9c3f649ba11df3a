// What a player reads: every text of every screen of the tour, and every row that its pictures letter, is large enough
// to read on the smallest window, and every word of them is spelled right.
//
// A text's height is that of its capitals: the em that its font was set at (the size of a bitmap font, the points of
// a TrueType face, which are pixels), shrunk as the label shrinks a text to its width, times the label's scale on the
// screen, times the share of the em that a capital takes in our faces. A picture's row has the height of its
// capitals in the picture's laid-out pixels, as the baker lists it, times the sprite's scale on the screen. The
// outline around painted lettering is left out: it makes a letter bolder, not larger.

#include <fmt/format.h>

#include <cxxabi.h>

#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "core/BonusCalendar.h"
#include "core/Tables.h"
#include "core/Tutorial.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"
#include "tests/support/ScreensTour.h"

namespace {

constexpr engine::Size kSmallestWindow{1024, 768};
constexpr float kLeastCapitalHeight = 12;
/// Of the em, in both of our faces.
constexpr float kCapitalShare = 0.7f;
/// The settings' first row.
constexpr std::string_view kOpenInfo = "Settings_buttons_01.png";
/// Of the calendar's day, when it opens.
constexpr int kLeftOfToday = 5000;
constexpr std::string_view kChatPrompt = "Tap Here To Type Message";
/// The most credits that read in thousands.
constexpr double kWidestCredits = 999'999;
constexpr const char* kWordList = "/usr/share/dict/american-english";
constexpr const char* kLetteredList = ZARNOVA_ASSET_DIR "/.lettered.txt";

/// The game's own words, which no dictionary of English knows.
constexpr std::array kGameWords{
    // The game's name.
    "zarnova",
    // Experience points, which the level bar and the calendar count.
    "xp",
    // The lines across the reels on which a win is paid, and what each symbol pays, on the pay table.
    "payline",
    "paylines",
    "payout",
    "payouts",
    // The rank of win above a big one, and the special spin named after it on the last win's plate.
    "mega",
    "megaline",
    // The rankings' screen, as the tutorial names it.
    "leaderboard",
    // The reef's bonus game, whose figures the player drags.
    "seahorse",
};

std::string lowered(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

const std::unordered_set<std::string>& knownWords() {
    static const std::unordered_set<std::string> words = [] {
        std::unordered_set<std::string> known(kGameWords.begin(), kGameWords.end());
        std::ifstream list(kWordList);
        for (std::string word; std::getline(list, word);) known.insert(lowered(word));
        return known;
    }();
    return words;
}

/// A row of text that a picture letters.
struct Lettering {
    /// A frame's name, or a loose picture's path.
    std::string picture;
    /// Of its capitals, in the picture's laid-out pixels; 0 when the baker did not say.
    float height = 0;
    std::string text;
};

/// The baker's list: a picture, a height and a text a line, apart by tabs.
std::vector<Lettering> letterings(std::istream&& list) {
    std::vector<Lettering> read;
    for (std::string line; std::getline(list, line);) {
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        Lettering lettering{line.substr(0, first), 0, line.substr(second + 1)};
        std::from_chars(line.data() + first + 1, line.data() + second, lettering.height);
        read.push_back(std::move(lettering));
    }
    return read;
}

/// What each picture letters, by its name.
const std::unordered_multimap<std::string, Lettering>& letteringsByPicture() {
    static const std::unordered_multimap<std::string, Lettering> byPicture = [] {
        std::unordered_multimap<std::string, Lettering> pictures;
        for (Lettering& each : letterings(std::ifstream(kLetteredList))) pictures.emplace(each.picture, each);
        return pictures;
    }();
    return byPicture;
}

/// The words of a text that no dictionary knows. A word is a run of letters, with an apostrophe inside it; a run
/// that touches a digit is a unit or a multiplier ("10K", "x2") and is not spelled.
std::vector<std::string> misspelled(std::string_view text) {
    std::vector<std::string> unknown;
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = 0; at < text.size();) {
        if (!isLetter(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && (isLetter(text[end]) || (text[end] == '\'' && end + 1 < text.size() &&
                                                             isLetter(text[end + 1]) && isLetter(text[end - 1]))))
            ++end;
        const bool touchesDigit = (at > 0 && isDigit(text[at - 1])) || (end < text.size() && isDigit(text[end]));
        const std::string word = lowered(text.substr(at, end - at));
        if (!touchesDigit && !knownWords().contains(word)) unknown.push_back(word);
        at = end;
    }
    return unknown;
}

/// The class of the nearest of the label's holders that is the game's own, to tell where a text is.
std::string holderOf(const engine::Node& label) {
    for (const engine::Node* node = label.parent(); node; node = node->parent()) {
        const std::string_view mangled = typeid(*node).name();
        if (mangled.starts_with("N6engine")) continue;
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(mangled.data(), nullptr, nullptr, nullptr), std::free);
        return name.get();
    }
    return "Node";
}

class Reading : public ScreensTour {
protected:
    Reading() { options.settings.size = kSmallestWindow; }

    void TearDown() override {
        EXPECT_FALSE(_looked.empty()) << "the walk looked at no label";
        EXPECT_TRUE(_small.empty()) << "texts under " << kLeastCapitalHeight << " px:\n"
                                    << fmt::format("{}", fmt::join(_small, "\n"));
        EXPECT_TRUE(_misspelled.empty()) << "words that no dictionary knows:\n"
                                         << fmt::format("{}", fmt::join(_misspelled, "\n"));
        ScreensTour::TearDown();
    }

    /// Each stretch of the walk is also looked at where it ends, which is where the benchmark's rows end.
    void row(const std::string& name, const std::function<void()>& play) override {
        play();
        look(name + ", at its end");
    }

    void look(const std::string& name) override {
        // A picture of each stop, to see what the numbers say.
        if (const char* folder = std::getenv("ZARNOVA_READING_SHOTS"))
            game().shot(fmt::format("{}/{} {:02} {}.png", folder,
                                    testing::UnitTest::GetInstance()->current_test_info()->name(), ++_stops, name));
        const engine::Rect window{{}, engine::director().winSize()};
        engine::director().runningScene()->forEachVisible([&](engine::Node& node) {
            if (node.drawnOpacity() <= 0) return;
            const engine::Affine world = node.toWorld();
            if (!window.contains(world.apply(node.contentSize().at(0.5f, 0.5f)))) return;
            const float scale = std::hypot(world.yAxis.x, world.yAxis.y);
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) lookAtPicture(name, *sprite, scale);
            const auto* label = dynamic_cast<const engine::Label*>(&node);
            if (!label || label->text().empty()) return;
            const float height = kCapitalShare * label->emSize() * scale;
            _looked.insert(label->text());
            if (height < kLeastCapitalHeight)
                _small.insert(fmt::format("{}, {}: \"{}\" {:.1f} px", name, holderOf(*label), label->text(), height));
            // What a player types is the player's own spelling.
            if (holderOf(*label) == "ChatBoard" && label->text() != kChatPrompt) return;
            for (const std::string& word : misspelled(label->text()))
                _misspelled.insert(fmt::format("{} in \"{}\" ({})", word, label->text(), name));
        });
    }

    /// The rows that a sprite's picture letters, at the sprite's scale on the screen.
    void lookAtPicture(const std::string& name, const engine::Sprite& sprite, float scale) {
        if (!sprite.hasPicture()) return;
        const auto [first, last] = letteringsByPicture().equal_range(sprite.frame()->name);
        for (const auto& [picture, lettering] : std::ranges::subrange(first, last)) {
            const float height = lettering.height * scale;
            _looked.insert(lettering.text);
            if (height < kLeastCapitalHeight)
                _small.insert(fmt::format("{}, {}: \"{}\" in {} {:.1f} px", name, holderOf(sprite), lettering.text,
                                          picture, height));
        }
    }

    bool looksAtMotion() const override { return true; }

private:
    std::set<std::string> _looked;
    std::set<std::string> _small;
    std::set<std::string> _misspelled;
    int _stops = 0;
};

TEST_F(Reading, AroundTheMap) {
    aroundTheMap();
}

TEST_F(Reading, AtAMachine) {
    atAMachine();
}

TEST_F(Reading, InFreeSpins) {
    inFreeSpins();
}

TEST_F(Reading, AtANewLevel) {
    atANewLevel();
}

TEST_F(Reading, InATourney) {
    inATourney();
}

TEST_F(Reading, InEveryLocation) {
    inEveryLocation();
}

// A few screens that the benchmark leaves out.
TEST_F(Reading, InTheChat) {
    sitDown(kLoss);
    press("chat_btn.png");
    wait(2);
    look("chat");
    press("str_bg.png");
    game().type("Hello, who wins here?");
    wait(1);
    look("chat, typing");
    game().type("\n");
    press("send_chat_1.png");
    wait(3);
    look("chat, sent");
}

// The banner of a new highest bet, which the machine raises once a level is collected that allows one.
TEST_F(Reading, AtANewHighestBet) {
    sitDown(kThreeOfAKind, 0, 0, {{"stageCount", 19}, {"XP", levelXP[19]}});
    spin();
    waitForButton("LevelUp_button_01.png");
    wait(6);
    press("LevelUp_button_01.png");
    wait(2);
    look("new highest bet");
}

// The widest figures that a seat badge shows: the highest level, three digits beside its word, and credits just
// short of a million, which read "1000.0k".
TEST_F(Reading, AtTheWidestSeatFigures) {
    sitDown(kLoss, 0, 0, {{"stageCount", kLevelCount - 1}, {"credits", kWidestCredits}});
    look("room at the highest level");
}

TEST_F(Reading, OnTheInfoPage) {
    openMap();
    press("menu_01.png");
    wait(2);
    press(kOpenInfo);
    wait(3);
    look("info page");
}

TEST_F(Reading, OnTheCalendarOnceADayIsCollected) {
    game();
    setTutorStep(TutorStep::Done);
    engine::store().setInt("last_day", kStartOfTime + kLeftOfToday);
    engine::store().setInt("start_day", kStartOfTime + kLeftOfToday - 2 * BonusCalendar::kDaySeconds);
    for (const char* day : {"day_bonus1", "day_bonus2"}) engine::store().setInt(day, 1);
    start();
    waitForScene("DailyBonusLayer");
    press("Daily bonus_die_02.png");
    wait(2.5);
    look("calendar, a day collected");
}

TEST(Spelling, WhatThePicturesLetter) {
    const std::vector<Lettering> lettered = letterings(std::ifstream(kLetteredList));
    std::vector<std::string> unknown;
    std::vector<std::string> unmeasured;
    for (const Lettering& each : lettered) {
        for (const std::string& word : misspelled(each.text))
            unknown.push_back(fmt::format("{} in \"{}\"", word, each.text));
        if (!(each.height > 0)) unmeasured.push_back(fmt::format("\"{}\" in {}", each.text, each.picture));
    }
    EXPECT_GT(lettered.size(), 50u) << "the baker keeps no list of what the pictures letter";
    EXPECT_THAT(unknown, testing::IsEmpty());
    EXPECT_THAT(unmeasured, testing::IsEmpty()) << "rows whose height the baker did not give";
}

TEST(Spelling, KnowsWordsAndTellsMisspellings) {
    ASSERT_GT(knownWords().size(), 50'000u) << "install the word list " << kWordList;
    EXPECT_THAT(misspelled("YOU HAVE RECEIVED A GIFT! Don't miss 10K, x2 or 50XP."), testing::IsEmpty());
    EXPECT_THAT(misspelled("ALL POSSIBLENWILD WIN COMBINATIONS\nARE PAIDBACK"),
                testing::ElementsAre("possiblenwild", "paidback"));
}

}  // namespace
