#pragma once

#include <string>
#include <string_view>

namespace server {

/// The "flag" of a request that was carried out, where it has no meaning of its own.
constexpr int kDone = 1;

/// A flat JSON object under construction. Lists travel as numbered keys, counted from 1: "name1", "name2" and so on.
class Answer {
public:
    /// An answer that starts with its outcome.
    static Answer flag(int outcome) { return Answer().add("flag", outcome); }

    Answer& add(std::string_view key, int value);
    Answer& add(std::string_view key, std::string_view value);

    Answer& nextItem() {
        ++item_;
        return *this;
    }

    template <typename Value>
    Answer& addToItem(std::string_view key, const Value& value) {
        return add(std::string(key) + std::to_string(item_), value);
    }

    std::string json() const { return '{' + members_ + '}'; }

private:
    void beginMember(std::string_view key);

    std::string members_;
    int item_ = 0;
};

/// The length of a list, as an answer gives it.
int countOf(const auto& list) {
    return static_cast<int>(list.size());
}

/// A text as a quoted JSON string.
std::string jsonString(std::string_view text);

}  // namespace server
