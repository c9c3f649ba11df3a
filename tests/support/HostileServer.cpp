/*
 * Makes the answers of a hostile server, with one function for each entry of hostilities(). Many
 * of them use members(), which writes the keys the game reads with whatever literals it is given,
 * and most take the request's count to switch between variants, so repeated requests meet
 * different bodies. HostileServer directs the other service addresses to the scripted server and
 * installs the chosen function as its fallback answer.
 */
#include "tests/support/HostileServer.h"

#include <fmt/core.h>
#include <zlib.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "core/Settings.h"
#include "engine/net/Http.h"

namespace {

using namespace std::chrono_literals;

/// The members that the game reads, by the type it expects; lists number theirs from 1.
constexpr std::array kNumbers = {"time", "rank", "result", "roomId", "game_mode", "playerCount", "friend"};
constexpr std::array kTexts = {"ownerId"};
constexpr std::array kNumberedNumbers = {"chatId", "gift", "gift_amount", "isCpu", "level", "xp", "credit", "score"};
constexpr std::array kNumberedTexts = {"content", "userId", "userName", "id", "name", "sender"};
// The rows are written whatever "count" claims: hugeNumbers announces 2147483647 of them and still
// sends 50.
constexpr int kRows = 50;

/// Every member the game reads, numbers and texts as given; "{0}" in them stands for the row's number.
std::string members(std::string_view flag, std::string_view count, std::string_view number, std::string_view text,
                    int rows = kRows) {
    const auto value = [](std::string_view pattern, int row) { return fmt::format(fmt::runtime(pattern), row); };
    // The doubled brace is fmt's escape for a single one, and the object stays open until the
    // return closes it. Flag and count go in unchecked and unquoted, which lets callers pass text
    // that is not JSON, such as NaN.
    std::string body = fmt::format(R"({{"flag":{},"count":{})", flag, count);
    for (const char* key : kNumbers) body += fmt::format(R"(,"{}":{})", key, value(number, 0));
    // Members outside the rows are formatted as row 0, so the text "h{0}" makes ownerId "h0".
    for (const char* key : kTexts) body += fmt::format(R"(,"{}":{})", key, value(text, 0));
    for (int row = 1; row <= rows; ++row) {
        for (const char* key : kNumberedNumbers) body += fmt::format(R"(,"{}{}":{})", key, row, value(number, row));
        for (const char* key : kNumberedTexts) body += fmt::format(R"(,"{}{}":{})", key, row, value(text, row));
    }
    return body + "}";
}

bool isPicture(const std::string& name) {
    return name.ends_with("/picture");
}

/// Walks the flags that steer the game's answers: none, filling or counting, ready or final, locked.
std::string flagFor(int count) {
    // Requests 0 to 3 get flags 0 to 3, and request 4 starts again at 0.
    return std::to_string(count % 4);
}

std::string wrongTypes(const std::string&, int count) {
    return count % 2 ? members(R"("1")", R"("50")", R"("7")", "7") : members("[1]", "{}", R"({"a":1})", "[]");
}

std::string missingKeys(const std::string&, int count) {
    return fmt::format(R"({{"flag":{}}})", flagFor(count));
}

std::string hugeNumbers(const std::string&, int count) {
    // These are the ends of a signed 32-bit integer, where adding or subtracting one overflows.
    // Both cycles are even, so the upper end comes with flags 1 and 3 and the lower with 0 and 2.
    const char* huge = count % 2 ? "2147483647" : "-2147483648";
    return members(flagFor(count), huge, huge, R"("h{0}")");
}

std::string beyondIntegers(const std::string&, int count) {
    // 2147483648 is one more than a signed 32-bit integer holds; 9223372036854775807 is the
    // largest signed 64-bit one, which a double can only round. With six values against four flags
    // the pairs repeat after 12 requests, and each value meets two flags.
    constexpr std::array kValues = {"1e308", "-1e308", "9223372036854775807", "2147483648", "1.5", "-0.0"};
    const char* value = kValues[count % kValues.size()];
    return members(flagFor(count), value, value, R"("b{0}")");
}

std::string notANumber(const std::string&, int count) {
    // JSON has no literals for NaN or infinity, so a strict parser refuses the whole body, while a
    // lenient one passes on values that no integer can take.
    return members(count % 2 ? "NaN" : "Infinity", "-Infinity", "NaN", R"("n{0}")");
}

std::string deepNesting(const std::string&, int count) {
    constexpr int kDepth = 20'000;
    // For odd counts the 20,000 open arrays sit under a key that is in none of the lists above, so
    // it is the parsing of the depth that is tested, not the reading of a member.
    if (count % 2) return R"({"flag":1,"count":5,"x":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
    std::string nested = "1";
    for (int depth = 0; depth < kDepth / 4; ++depth) nested = R"({"a":)" + nested + "}";
    return members(flagFor(count), nested, nested, nested, 1);
}

std::string hugeArrays(const std::string&, int count) {
    // Odd counts claim a billion entries beside a list of 25,001 zeros, the last one added without
    // a comma. Even counts send a single number of 16,777,216 digits.
    if (count % 2) {
        std::string many;
        for (int element = 0; element < 25'000; ++element) many += "0,";
        return R"({"flag":1,"count":1000000000,"list":[)" + many + "0]}";
    }
    // Past what any answer may carry.
    return R"({"flag":1,"count":5,"list":[)" + std::string(16 << 20, '7') + "]}";
}

std::string hugePictures(const std::string& name, int count) {
    // The picture is built once, at the first request of either kind, and then kept, because
    // packing 8192 rows each time would slow every answer.
    static const std::string picture = blackPng(8192, 8192);
    return isPicture(name) ? picture : members(flagFor(count), std::to_string(kRows), "1", R"("big{0}")");
}

std::string largePictures(const std::string& name, int count) {
    // Allowed, but eight times the kept size either way.
    static const std::string picture = blackPng(2048, 2048);
    return isPicture(name) ? picture : members(flagFor(count), std::to_string(kRows), "1", R"("large{0}")");
}

std::string noJson(const std::string&, int count) {
    // The PNG opening needs its length of 16 spelled out: taken from the literal alone, the view
    // would end before the first zero byte, after 8. The second page breaks off inside a string,
    // and the last is valid JSON but not an object.
    constexpr std::array kPages = {std::string_view("<html><body>502 Bad Gateway</body></html>"),
                                   std::string_view(R"({"flag":1,"count":5,"name1":"ab)"),
                                   std::string_view("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), std::string_view("[1,2,3]")};
    return std::string(kPages[count % kPages.size()]);
}

std::string silence(const std::string&, int) {
    // The first request is held past the time that the game waits for a word; the rest get an empty answer.
    static std::atomic<bool> held = false;
    // The exchange lets exactly one request see false, even when several arrive together. The flag
    // is static, so this happens once in the process, not once for each server.
    if (!held.exchange(true)) std::this_thread::sleep_for(engine::HttpLimits{}.silence + 1s);
    return "";
}

void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    // PNG stores its integers with the highest byte first: 8192 becomes the bytes 0, 0, 32, 0.
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // The checksum covers the type and the data, whereas the length written before them counts the
    // data alone, which is 0 for IEND.
    const std::string typed = std::string(type) + std::string(data);
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    png += bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(static_cast<std::uint32_t>(checksum));
}

}  // namespace

std::vector<Hostility> hostilities() {
    return {
        {"WrongTypes", wrongTypes},
        {"MissingKeys", missingKeys},
        {"HugeNumbers", hugeNumbers},
        {"BeyondIntegers", beyondIntegers},
        {"NotANumber", notANumber},
        {"DeepNesting", deepNesting},
        {"HugeArrays", hugeArrays},
        {"HugePictures", hugePictures},
        {"LargePictures", largePictures},
        {"NoJson", noJson},
        {"Silence", silence},
    };
}

std::string blackPng(int width, int height) {
    // Grey, eight bits, no interlace; each row is a filter byte and its pixels.
    std::string header;
    for (const std::uint32_t side : {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)}) {
        for (const int shift : {24, 16, 8, 0}) header += static_cast<char>(side >> shift);
    }
    header += std::string("\x08\x00\x00\x00\x00", 5);

    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("no deflate");
    // One row of zeros serves for the whole picture: filter type 0, then black pixels. Feeding it
    // again and again avoids holding the raw picture, about 67 million bytes at 8192 by 8192.
    std::string row(static_cast<std::size_t>(width) + 1, '\0');
    std::string packed;
    std::array<Bytef, 1 << 16> out{};
    // There is one pass more than there are rows. The last brings no input and only tells deflate
    // to finish.
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = last ? 0 : static_cast<uInt>(row.size());
        // A full output buffer means that deflate may have more to give, so it is called again
        // until some room is left over.
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            packed.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", "");
    return png;
}

HostileServer::HostileServer(const Hostility& hostility) {
    settings.dataServiceURL = settings.pictureURL = settings.archiveURL = settings.serverURL;
    // Only the function pointer is handed on, so the hostility itself need not outlive this
    // constructor.
    answerOthers(hostility.answer);
}
