// Opens the leaderboard while a server hands every row a large picture, within the limit but far above the kept size,
// and prints the frame times of that visit and of the frames that follow. PICTURES_SIDE sets the pictures' side,
// 2048 otherwise. Then opens it with 50 rows of Chinese names, whose letters the lettering lacks, with small pictures;
// PICTURES_LATIN=1 names them in Latin letters instead, to compare. Last, at 1920x1080, opens the friend zone's list of
// 1,000 friends named in Latin, Arabic and Chinese letters in turn, scrolls each from end to end, and opens lists of 50
// Latin and 50 Arabic names.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "core/FacebookInterface.h"
#include "core/Globals.h"
#include "engine/Engine.h"
#include "engine/draw/Image.h"
#include "engine/text/Utf8.h"
#include "online/FriendLayer.h"
#include "online/GiftSendCell.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/HostileServer.h"
#include "tests/support/SlotJourney.h"
#include "world/WorldLayer.h"

namespace {

/// A picture with detail in it, so that it takes as long to decode as a photograph of its size.
std::string largePicture() {
    const char* stated = std::getenv("PICTURES_SIDE");
    const int side = stated ? std::atoi(stated) : 2048;
    engine::Image image{side, side, std::vector<std::uint8_t>(4ul * side * side), 1};
    std::uint32_t noise = 1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            noise = noise * 1664525u + 1013904223u;
            std::uint8_t* pixel = &image.pixels[4ul * (y * side + x)];
            pixel[0] = static_cast<std::uint8_t>(x * 255 / side);
            pixel[1] = static_cast<std::uint8_t>(y * 255 / side);
            pixel[2] = static_cast<std::uint8_t>((noise >> 24) & 0x0f);
            pixel[3] = 255;
        }
    }
    return image.encodePng();
}

const Hostility& rowsOfBigPictures() {
    static const std::vector<Hostility> all = hostilities();
    static const Hostility& huge = *std::ranges::find(all, "HugePictures", &Hostility::name);
    static const Hostility large{"LargePictures", [](const std::string& name, int count) {
                                     static const std::string picture = largePicture();
                                     return name.ends_with("/picture") ? picture : huge.answer(name, count);
                                 }};
    return large;
}

constexpr std::string_view kTableHead =
    "| what | median ms | p99 ms | longest ms | CPU ms, all threads | peak MB |\n|---|--:|--:|--:|--:|--:|\n";

/// PICTURES_LATIN=1 names the rows in Latin letters, to set against the Chinese names.
bool latinNames() {
    const char* latin = std::getenv("PICTURES_LATIN");
    return latin != nullptr && std::string_view(latin) == "1";
}

/// Fifty names of three characters, which share few of them.
std::string rowsOfChineseNames() {
    constexpr std::array<std::string_view, 20> kFamilies{"王", "李", "张", "刘", "陈", "杨", "黄", "赵", "吴", "周",
                                                         "徐", "孙", "马", "朱", "胡", "郭", "何", "高", "林", "罗"};
    constexpr std::array<std::string_view, 28> kGiven{"伟", "芳", "娜", "秀", "英", "敏", "静", "丽", "强", "磊",
                                                      "军", "洋", "勇", "艳", "杰", "娟", "涛", "明", "超", "兰",
                                                      "霞", "平", "刚", "桂", "华", "玲", "飞", "鹏"};
    constexpr int kRows = 50;
    std::string body = fmt::format(R"({{"count":{})", kRows);
    for (int row = 1; row <= kRows; ++row) {
        const std::string name =
            latinNames() ? fmt::format("Player{}", row)
                         : fmt::format("{}{}{}", kFamilies[row % kFamilies.size()], kGiven[row * 7 % kGiven.size()],
                                       kGiven[(row * 11 + 3) % kGiven.size()]);
        body += fmt::format(R"(,"userId{0}":"zh{0}","userName{0}":"{1}","isCpu{0}":0,"score{0}":{2})", row, name,
                            1000 - row);
    }
    return body + "}";
}

const Hostility& smallPictures() {
    static const Hostility small{"SmallPictures", [](const std::string& name, int count) {
                                     static const std::string picture = blackPng(128, 128);
                                     return name.ends_with("/picture") ? picture
                                                                       : rowsOfBigPictures().answer(name, count);
                                 }};
    return small;
}

class Pictures : public SlotJourney {
protected:
    void row(const std::string& name, const std::function<void()>& play) {
        const std::clock_t cpuBefore = std::clock();
        const auto [p50, p99, longest, logic, draws] = game().measure(play);
        fmt::print("| {} | {:.1f} | {:.1f} | {:.0f} | {:.0f} | {} |\n", name, p50, p99, longest,
                   1000.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC, peakResidentMegabytes());
    }

    /// Opens the leaderboard from the map, then scrolls down through it.
    void visitLeaderboard(const std::string& opening) {
        row(opening, [&] {
            press("cup_01.png");
            waitForScene("LeaderboardLayer");
            wait(3);
        });
        row("scrolling through it", [&] {
            game().drag({900, 100}, {900, 800}, 0.3);
            wait(1);
            game().drag({900, 100}, {900, 800}, 0.3);
            wait(2);
        });
    }
};

TEST_F(Pictures, ALeaderboardOfLargePictures) {
    openMap({{"stageCount", 8}});
    fmt::print("picture of {} bytes\n{}", rowsOfBigPictures().answer("1/picture", 0).size(), kTableHead);
    HostileServer server(rowsOfBigPictures());
    visitLeaderboard("opening the leaderboard");
    EXPECT_GE(server.count("big30/picture"), 1);
}

TEST_F(Pictures, ALeaderboardOfChineseNames) {
    openMap({{"stageCount", 8}});
    fmt::print("{}", kTableHead);
    HostileServer server(smallPictures());
    server.answer("getRank", rowsOfChineseNames());
    visitLeaderboard(latinNames() ? "opening a leaderboard of Latin names" : "opening a leaderboard of Chinese names");
    EXPECT_GE(server.count("getRank"), 1);
}

/// A name of three words of four letters, which no other number shares: Arabic letters, or else Chinese characters.
std::string friendName(int number, bool arabic) {
    constexpr std::u32string_view kArabic = U"ابتثجحخدذرزسشصضطظعغفقكلمنهوي";
    std::u32string name;
    for (int word = 0; word < 3; ++word) {
        if (arabic && word > 0) name += U' ';
        for (int rest = 3 * number + word, letter = 0; letter < 4; ++letter, rest /= static_cast<int>(kArabic.size())) {
            const auto digit = static_cast<std::size_t>(rest) % kArabic.size();
            name +=
                arabic ? kArabic[digit] : static_cast<char32_t>(0x4e00 + (letter + 4 * word) * kArabic.size() + digit);
        }
    }
    return engine::encodeUtf8(name);
}

enum class Script { Latin, Arabic, Chinese };

class Friends : public Pictures {
protected:
    void SetUp() override {
        // The size at which the scrolling is judged.
        options.settings.size = {1920, 1080};
        openMap({{"stageCount", 8}});
        server.emplace(smallPictures());
    }

    /// The bytes that the rows' names need beyond those of the window's pictures, as the heap shows them.
    static std::string heapRow(std::string_view what, std::size_t bytes) {
        return fmt::format("| {} | | | | | {} MB of heap |\n", what, bytes >> 20);
    }

    /// Opens the friend zone with `count` friends named in `script`, with a row of its frames and of the heap that
    /// the open list takes, and scrolls it from end to end, then closes it.
    void visit(int count, Script script, bool scrolls) {
        constexpr std::array kScripts{"Latin", "Arabic", "Chinese"};
        std::string body = fmt::format(R"({{"flag":1,"count":{})", count);
        for (int i = 1; i <= count; ++i) {
            const std::string name =
                script == Script::Latin ? fmt::format("Ann Lee Player{}", i) : friendName(i, script == Script::Arabic);
            body += fmt::format(R"(,"id{0}":"f{0}","name{0}":"{1}")", i, name);
        }
        server->answer("getFriendInfo", body + "}");
        const std::string what = fmt::format("{} friends named in {}", count, kScripts[static_cast<int>(script)]);
        const std::size_t heapBefore = heapInUse();
        std::size_t heapOpen = heapBefore;
        std::shared_ptr<FriendLayer> zone;
        row("opening " + what, [&] {
            fbIndex = kLoginMapSendGifts;
            zone = WorldLayer::getCurrentWorld()->addChild(FriendLayer::createLayer(), 1000);
            wait(2);
        });
        heapOpen = std::max(heapOpen, heapInUse());
        if (scrolls) {
            row("scrolling them end to end", [&] {
                // Upward over the window, beside the rows' buttons, until the last row shows.
                const engine::Vec2 from = engine::director().winSize().at(0.36f, 0.32f);
                const engine::Vec2 to = engine::director().winSize().at(0.36f, 0.68f);
                for (int drags = 0; drags < 1000 && !showsTheLastRow(); ++drags) game().drag(from, to, 0.25);
                wait(1);
                EXPECT_TRUE(showsTheLastRow());
                heapOpen = std::max(heapOpen, heapInUse());
            });
        }
        fmt::print("{}", heapRow(what, heapOpen - std::min(heapOpen, heapBefore)));
        zone->removeFromParent();
        zone.reset();
        wait(1);
    }

    static bool showsTheLastRow() {
        bool shows = false;
        engine::director().runningScene()->forEachVisible([&](engine::Node& node) {
            if (dynamic_cast<GiftSendCell*>(&node) && node.parent()->children().back().get() == &node) shows = true;
        });
        return shows;
    }

    std::optional<HostileServer> server;
};

TEST_F(Friends, AListOfAThousandFriendsInAnyScript) {
    fmt::print("{}", kTableHead);
    // Warms the window's pictures, the friends' pictures and the names' fonts, which the first list would pay for
    // otherwise.
    visit(1000, Script::Latin, false);
    // Each in turn, and then again: one opening's longest frame moves by half from one visit to the next.
    for (const bool scrolls : {true, false}) {
        for (const Script script : {Script::Latin, Script::Arabic, Script::Chinese}) visit(1000, script, scrolls);
    }
    for (int again = 0; again < 2; ++again) {
        visit(50, Script::Latin, false);
        visit(50, Script::Arabic, false);
    }
}

}  // namespace
