#pragma once

#include <span>
#include <string>
#include <vector>

class Answer;

// The text of the room chat, apart from its pictures.

struct ChatMessage {
    int chatId = 0;
    std::string senderId;
    std::string content;
};

/// The messages of a chat answer that follow those already shown, oldest first. `shownIds` is newest first.
/// An entry that lacks one of its keys is left out.
std::vector<ChatMessage> newChatMessages(const Answer& answer, std::span<const int> shownIds);

/// A sender's name as its row shows it: with its blanks back, on one line (`onOneLine`), and cut short with "…" where
/// it is wider than the row's room for it.
std::string shownSenderName(std::string_view received);

struct ChatLine {
    std::string text;
    /// How many characters the line has room for.
    std::size_t room = 0;
    /// The direction of the paragraph that the line was cut from, which a line that begins with letters written the
    /// other way would not find by itself.
    bool isRightToLeft = false;
};

/// A line's text as its label is to set it: led by an invisible mark of its paragraph's direction where the line alone
/// would run the other way, so that every line of a message reads in one direction.
std::string shownLine(const ChatLine& line);

/// Cuts a received message into the lines of its row, at blanks where it can, with a blank for each control character
/// but the line feed (`inPlainLines`). The first two lines are shorter, because they stand beside the sender's picture.
/// No line begins with a closing sign (a comma, a stop, a closing bracket) or ends with an opening bracket where an
/// earlier break avoids it. There is always a last line, which may be empty; of a message longer than eight lines, the
/// eighth is the last, and ends in "…".
std::vector<ChatLine> cutIntoLines(std::string_view received);
