#pragma once

#include <climits>
#include <exception>
#include <map>
#include <string>

namespace server {

/// Whether a text may go over several lines: a message may, a name may not.
enum class LineBreaks { Allowed, Refused };

/// Thrown when a request cannot be carried out; the caller gets that request's refusal.
struct Refused : std::exception {};

/// The decoded values of one request. Each reader checks its value and throws `Refused` when it is missing or unfit,
/// so a handler that reads before it writes changes nothing on bad input.
class Query {
public:
    using Values = std::multimap<std::string, std::string>;

    explicit Query(const Values& values) : values_(values) {}

    bool has(const std::string& key) const { return values_.contains(key); }
    int integer(const std::string& key, int least = INT_MIN, int most = INT_MAX) const;
    /// Valid UTF-8 without control characters (`protocol::isControlCharacter`) other than a line break; may be empty.
    const std::string& text(const std::string& key, size_t maxBytes) const;
    /// A display name, which may be empty: like `text`, but with no line break either, since a name is shown on one
    /// line. It gets back the blanks that travel as "_", since the game shows names just as they come.
    std::string name(const std::string& key) const;
    /// The identifier of a person or of a computer player.
    const std::string& playerId(const std::string& key) const;
    const std::string& personId(const std::string& key) const;
    /// Like `personId`, but may be empty: a player who has never entered a location has no identifier yet.
    const std::string& optionalPersonId(const std::string& key) const;
    /// An identifier that may be empty or left out altogether; both read as empty.
    const std::string& optionalId(const std::string& key) const;

private:
    const std::string& checkedText(const std::string& key, size_t maxBytes, LineBreaks lineBreaks) const;
    const std::string& value(const std::string& key) const;

    const Values& values_;
};

/// Whether a text is 1 to 64 letters, digits, "_" and "-". Players use identifiers in file names and addresses.
bool isIdentifier(std::string_view text);

}  // namespace server
