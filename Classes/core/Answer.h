#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// What came back for a request. The game server answers with a flat JSON object, whose members are read here by
/// type: one that is missing or of another type reads as nothing, and so does every member of a failed transfer.
/// Lists come as numbered keys, so `text("name", 2)` reads "name2".
class Answer {
public:
    /// A transfer that failed.
    Answer() = default;
    /// A transfer that delivered this body.
    explicit Answer(std::string body);

    bool succeeded() const { return delivered; }
    const std::string& body() const { return *bytes; }
    /// The same body, for work that outlasts the answer; a large one is not copied.
    std::shared_ptr<const std::string> sharedBody() const { return bytes; }

    /// Whether the body is a JSON object.
    bool isReadable() const { return readable; }
    bool has(std::string_view key) const { return members.contains(key); }

    /// The outcome of most requests.
    std::optional<int> flag() const { return integer("flag"); }
    std::optional<int> integer(std::string_view key) const;
    std::optional<int> integer(std::string_view key, int number) const;
    std::optional<std::string> text(std::string_view key) const;
    std::optional<std::string> text(std::string_view key, int number) const;

private:
    using Member = std::variant<std::monostate, int, std::string>;

    template <class Type>
    std::optional<Type> member(std::string_view key) const;

    bool delivered = false;
    bool readable = false;
    std::shared_ptr<const std::string> bytes = std::make_shared<const std::string>();
    std::map<std::string, Member, std::less<>> members;
};
