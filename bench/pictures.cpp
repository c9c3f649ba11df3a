// Opens the leaderboard while a server hands every row a large picture, within the limit but far above the kept size,
// and prints the frame times of that visit and of the frames that follow. PICTURES_SIDE sets the pictures' side,
// 2048 otherwise. Then opens it with 50 rows of Chinese names, whose letters the lettering lacks, with small pictures;
// PICTURES_LATIN=1 names them in Latin letters instead, to compare.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "engine/draw/Image.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/HostileServer.h"
#include "tests/support/SlotJourney.h"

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

}  // namespace
