#include "online/ChatMessages.h"

#include <algorithm>

#include "core/Answer.h"
#include "core/Text.h"
#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"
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
/// A message of many line breaks would push every other off the board.
constexpr std::size_t kMostLines = 8;
/// Invisible letters of either direction, which set the direction of a line that they lead.
constexpr std::string_view kLeftToRightMark = "\u200e";
constexpr std::string_view kRightToLeftMark = "\u200f";

/// Signs that belong to what comes before them, which a careful typesetter keeps from the start of a line: stops,
/// commas, closing quotes and the marks of Japanese that lean on the character before them, besides the closing
/// brackets (`closesBracket`).
constexpr std::u32string_view kClosingSigns =
    U",.!?:;\u2019\u201d\u00bb\u203a\u2026\u203c\u2047\u2048\u2049"
    U"\u3001\u3002\u3005\u301c\u301e\u301f"
    U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308e\u309d\u309e"
    U"\u30a1\u30a3\u30a5\u30a7\u30a9\u30c3\u30e3\u30e5\u30e7\u30ee\u30f5\u30f6\u30fb\u30fc\u30fd\u30fe"
    U"\uff01\uff0c\uff0e\uff1a\uff1b\uff1f\uff5e\uff61\uff64";
/// Signs that belong to what follows them, kept from the end of a line: opening quotes, besides the opening brackets
/// (`opensBracket`). The brackets are those that right-to-left text pairs and turns round, and the quotes include the
/// angle quotes that it turns round too.
constexpr std::u32string_view kOpeningSigns = U"\u2018\u201c\u00ab\u2039\u301d";

bool isAmong(std::u32string_view signs, char32_t character) {
    return signs.find(character) != std::u32string_view::npos;
}

bool isClosingSign(char32_t character) {
    return engine::closesBracket(character) || isAmong(kClosingSigns, character);
}

bool isOpeningSign(char32_t character) {
    return engine::opensBracket(character) || isAmong(kOpeningSigns, character);
}

struct Break {
    std::size_t lineEnd;
    std::size_t nextStart;
};

/// Where the first line of `text` ends, given that it has room for `room` columns and that the rest needs more.
Break firstBreak(std::string_view text, std::size_t room) {
    const std::size_t fits = utf8PrefixWithin(text, room).size();
    // A line break takes no room, so one just beyond the line still ends it.
    if (const std::size_t newline = text.substr(0, fits + 1).find('\n'); newline != std::string_view::npos) {
        return {newline, newline + 1};
    }

    // The characters that fit and the two after them, each with the place where it begins and, last, the end. The
    // second is looked at when the first is a blank, since the next line would begin with it.
    constexpr std::size_t kLookAhead = 2;
    std::u32string characters;
    std::vector<std::size_t> starts{0};
    std::size_t fitting = 0;
    for (std::size_t at = 0; at < text.size() && characters.size() < fitting + kLookAhead;) {
        characters += engine::nextCharacter(text, at);
        starts.push_back(at);
        if (at <= fits) fitting = characters.size();
    }
    const auto characterAt = [&](std::size_t index) { return index < characters.size() ? characters[index] : U'\0'; };
    // Whether a line of the first `count` characters may end there, with the next beginning at character `next`.
    const auto mayBreak = [&](std::size_t count, std::size_t next) {
        return !(count > 0 && isOpeningSign(characters[count - 1])) && !isClosingSign(characterAt(next));
    };

    for (std::size_t blank = fitting; blank-- > 0;) {
        if (characters[blank] == U' ' && mayBreak(blank, blank + 1)) return {starts[blank], starts[blank + 1]};
    }
    // Between two characters, moving back from the end of the room until the signs on both sides allow it.
    for (std::size_t count = fitting; count > 0; --count) {
        // The blank that may follow a full line is no part of the next.
        const std::size_t next = characterAt(count) == U' ' ? count + 1 : count;
        if (mayBreak(count, next)) return {starts[count], starts[next]};
    }
    return {fits, fits};
}

/// A line that stands for the rest of its message too: it ends in the cut mark, within the same room.
std::string withCutMark(std::string line, std::size_t room) {
    if (utf8Columns(line) + utf8Columns(kCutMark) > room) line = utf8PrefixWithin(line, room - utf8Columns(kCutMark));
    line.erase(line.find_last_not_of(' ') + 1);
    return line + std::string(kCutMark);
}

/// Whether the paragraph that begins the text runs right to left, by its first letter with a direction.
bool isRightToLeftParagraph(std::string_view text) {
    const std::string_view paragraph = text.substr(0, text.find('\n'));
    return engine::BidiParagraph(engine::decodeUtf8(paragraph)).isRightToLeft();
}

}  // namespace

std::string shownSenderName(std::string_view received) {
    const std::string name = onOneLine(underscoresToBlanks(std::string(received)));
    if (utf8Columns(name) <= kLongestName) return name;
    return withCutMark(name, kLongestName);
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

std::vector<ChatLine> cutIntoLines(std::string_view received) {
    const std::string shown = inPlainLines(received);
    std::string_view content = shown;
    std::vector<ChatLine> lines;
    std::size_t room = kShortLine;
    bool isRightToLeft = isRightToLeftParagraph(content);
    while (utf8Columns(content) > room || content.find('\n') != std::string_view::npos) {
        if (lines.size() == kLinesBesidePicture) room = kFullLine;
        const auto [lineEnd, nextStart] = firstBreak(content, room);
        std::string line(content.substr(0, lineEnd));
        const bool endsParagraph = nextStart > lineEnd && content[lineEnd] == '\n';
        content.remove_prefix(nextStart);
        if (lines.size() + 1 == kMostLines) {
            lines.push_back({content.empty() ? line : withCutMark(line, room), room, isRightToLeft});
            return lines;
        }
        lines.push_back({std::move(line), room, isRightToLeft});
        if (endsParagraph) isRightToLeft = isRightToLeftParagraph(content);
    }
    lines.push_back({std::string(content), room, isRightToLeft});
    return lines;
}

std::string shownLine(const ChatLine& line) {
    if (isRightToLeftParagraph(line.text) == line.isRightToLeft) return line.text;
    return std::string(line.isRightToLeft ? kRightToLeftMark : kLeftToRightMark) + line.text;
}
