#include "online/ChatMessages.h"

#include <algorithm>

#include "core/Answer.h"
#include "core/Text.h"
#include "online/ListAnswer.h"

namespace {

constexpr int kListFollows = 1;
constexpr std::size_t kLinesBesidePicture = 2;
/// Of letters, or half as many wide characters, since those take twice the room (`utf8Columns`).
constexpr std::size_t kShortLine = 12;
constexpr std::size_t kFullLine = 17;
/// In the same columns; the mark of a cut counts among them.
constexpr std::size_t kLongestName = 12;
constexpr std::string_view kCutMark = "\u2026";

}  // namespace

std::string shownSenderName(std::string_view received) {
    const std::string name = onOneLine(underscoresToBlanks(std::string(received)));
    if (utf8Columns(name) <= kLongestName) return name;
    std::string head = utf8PrefixWithin(name, kLongestName - utf8Columns(kCutMark));
    head.erase(head.find_last_not_of(' ') + 1);
    return head + std::string(kCutMark);
}

std::vector<ChatMessage> newChatMessages(const Answer& answer, std::span<const int> shownIds) {
    std::vector<ChatMessage> messages;
    if (answer.flag() != kListFollows) return messages;

    const int count = entriesToRead(answer.integer("count"));
    for (int number = 1; number <= count; ++number) {
        const auto id = answer.integer("chatId", number);
        const auto sender = answer.text("userId", number);
        const auto content = answer.text("content", number);
        if (!id || !sender || !content) continue;
        // Whatever comes before a message that is shown has been seen, even if its row has gone since.
        if (std::ranges::find(shownIds, *id) != shownIds.end()) {
            messages.clear();
        } else {
            messages.push_back({*id, *sender, underscoresToBlanks(*content)});
        }
    }
    return messages;
}

std::vector<ChatLine> cutIntoLines(std::string_view content) {
    std::vector<ChatLine> lines;
    std::size_t room = kShortLine;
    while (utf8Columns(content) > room || content.find('\n') != std::string_view::npos) {
        if (lines.size() == kLinesBesidePicture) room = kFullLine;
        const std::string head = utf8PrefixWithin(content, room);
        const std::size_t end = head.find('\n') != std::string::npos ? head.find('\n') : head.rfind(' ');
        lines.push_back({head.substr(0, end), room});
        content.remove_prefix(end == std::string::npos ? head.size() : end + 1);
    }
    lines.push_back({std::string(content), room});
    return lines;
}
