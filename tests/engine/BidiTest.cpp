// The order of mixed left-to-right and right-to-left text, against Unicode's own cases of its algorithm: each line of
// BidiCharacterTest.txt, which Debian's unicode-data installs, run through the ordering that every label uses.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/text/Bidi.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const std::filesystem::path kCasesFile = "/usr/share/unicode/BidiCharacterTest.txt";
/// Of the failures, so many are told in full.
constexpr int kFailuresTold = 10;
/// The level that the file gives to the characters that the algorithm takes out (rule X9), which it does not check.
constexpr int kRemoved = -1;

/// One line of the file: the characters, the paragraph's direction asked for and resolved, each character's level
/// and the order in which those that are not taken out show.
struct Case {
    std::u32string text;
    BidiParagraph::Direction direction;
    bool isRightToLeft;
    std::vector<int> levels;
    std::vector<std::size_t> order;
};

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

/// The numbers of a field of numbers between blanks, in base `base`; "x" gives `kRemoved`.
std::optional<std::vector<long>> numbersOf(std::string_view field, int base) {
    std::vector<long> numbers;
    for (const std::string_view word : split(field, ' ')) {
        if (word.empty()) continue;
        long number = kRemoved;
        if (word != "x" && std::from_chars(word.data(), word.data() + word.size(), number, base).ec != std::errc())
            return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
}

std::optional<Case> caseOf(std::string_view line) {
    const std::vector<std::string_view> fields = split(line, ';');
    if (fields.size() != 5) return std::nullopt;
    const auto characters = numbersOf(fields[0], 16);
    const auto direction = numbersOf(fields[1], 10);
    const auto paragraph = numbersOf(fields[2], 10);
    const auto levels = numbersOf(fields[3], 10);
    const auto order = numbersOf(fields[4], 10);
    if (!characters || !direction || !paragraph || !levels || !order || direction->size() != 1 ||
        direction->front() < 0 || direction->front() > 2 || paragraph->size() != 1 ||
        levels->size() != characters->size() || std::ranges::any_of(*order, [](long at) { return at < 0; }))
        return std::nullopt;
    Case read{{}, static_cast<BidiParagraph::Direction>(direction->front()), paragraph->front() == 1, {}, {}};
    static_assert(static_cast<int>(BidiParagraph::Direction::LeftToRight) == 0 &&
                  static_cast<int>(BidiParagraph::Direction::RightToLeft) == 1 &&
                  static_cast<int>(BidiParagraph::Direction::FromText) == 2);
    for (const long c : *characters) read.text += static_cast<char32_t>(c);
    for (const long level : *levels) read.levels.push_back(static_cast<int>(level));
    for (const long at : *order) read.order.push_back(static_cast<std::size_t>(at));
    return read;
}

/// What the ordering makes of the case, in the file's terms: empty when it agrees.
std::string disagreement(const Case& expected) {
    const BidiParagraph paragraph(expected.text, expected.direction);
    const BidiParagraph::Line line = paragraph.line(0, expected.text.size());
    std::vector<int> levels = line.levels;
    for (std::size_t at = 0; at < levels.size(); ++at) {
        if (expected.levels[at] == kRemoved) levels[at] = kRemoved;
    }
    std::vector<std::size_t> order;
    for (const std::size_t at : line.order) {
        if (expected.levels[at] != kRemoved) order.push_back(at);
    }
    if (paragraph.isRightToLeft() == expected.isRightToLeft && levels == expected.levels && order == expected.order)
        return {};
    return fmt::format("paragraph {}, levels {}, order {}", paragraph.isRightToLeft() ? 1 : 0, fmt::join(levels, " "),
                       fmt::join(order, " "));
}

TEST(Bidi, EveryCaseOfUnicodesOwnFileComesOutAsItSays) {
    std::ifstream file(kCasesFile);
    if (!file) GTEST_SKIP() << kCasesFile << " is missing: Debian's unicode-data has it";
    int cases = 0;
    int failures = 0;
    std::string told;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (line.empty() || line.front() == '#') continue;
        ++cases;
        const std::optional<Case> read = caseOf(line);
        const std::string wrong = read ? disagreement(*read) : "cannot be read";
        if (wrong.empty()) continue;
        if (++failures <= kFailuresTold) told += fmt::format("line {}: {}\n  gives {}\n", number, line, wrong);
    }
    EXPECT_GT(cases, 0);
    EXPECT_EQ(failures, 0) << "of " << cases << " cases\n" << told;
}

}  // namespace
