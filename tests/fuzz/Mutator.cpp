/*
 * Changes a text at random places, aiming mostly at values and whole lines so that the structure
 * around them survives. mutate() owns the copy that is changed, and a Mutation works on it by
 * reference with one generator started from the seed. All choices draw from that generator in
 * turn, so adding or moving a draw changes what the later ones give. Numbers and texts are found
 * by nextValue and written by replace, which does nothing when no place was found.
 */
#include "tests/fuzz/Mutator.h"

#include <array>
#include <random>
#include <string_view>

namespace fuzz {
namespace {

constexpr std::array kIntegers{"0",  "1",   "2",   "3",     "5",     "6",          "-1",          "14",        "16",
                               "99", "199", "200", "99999", "54321", "2147483647", "-2147483648", "1999999999"};
constexpr std::array kOddNumbers{
    "0.5",  "1e15", "-1e15", "1e300", "-1e300", "1e999", "1e-300", "nan", "inf", "4294967296", "9223372036854775808",
    "null", "true", "[]",    "{}",    "\"7\"",  ""};
constexpr std::array kTexts{"",    " ",   "../../x",  "/",        "%s%n{}",     "\\n\\n", "\\u0000", "%00",
                            "%0A", "%ff", "\xff\xc3", "\xe2\x82", "Žofie 李 😀", "'; --",  "ann",     "bob"};
constexpr std::string_view kNumberCharacters = "0123456789.-";

class Mutation {
public:
    Mutation(std::string& text, unsigned seed) : _text(text), _random(seed) {}

    void applySome() {
        // One to six changes are made. A dropped line can empty the text, and the loop must stop
        // then, because anywhere() would take a remainder by zero.
        for (std::size_t left = 1 + below(6); left > 0 && !_text.empty(); --left) {
            // Of the twenty kinds, 0 to 9 put in an integer, 10 to 12 an odd number, 13 a long run
            // of one letter, 14 to 16 an awkward text, 17 and 18 change a line, and 19 overwrites
            // one byte.
            const std::size_t kind = below(20);
            if (kind < 10) {
                replaceNumber(anyOf(kIntegers));
            } else if (kind < 13) {
                replaceNumber(anyOf(kOddNumbers));
            } else if (kind < 17) {
                replaceText(kind == 13 ? std::string(below(3000), 'W') : anyOf(kTexts));
            } else if (kind < 19) {
                changeLine();
            } else {
                _text[anywhere()] = static_cast<char>(_random());
            }
        }
    }

private:
    std::size_t below(std::size_t limit) { return _random() % limit; }
    std::size_t anywhere() { return below(_text.size()); }
    std::string anyOf(const auto& choices) { return choices[below(choices.size())]; }

    /// Where the value begins that follows one of the marks; a number inside a key is none.
    std::size_t nextValue(auto isMark) {
        // Starting at 1 or later keeps the part before the place non-empty, which the marks' call
        // to back() needs. The search does not wrap round, so a start behind the last value finds
        // nothing and returns the size.
        for (std::size_t at = anywhere() + 1; at < _text.size(); ++at) {
            if (isMark(std::string_view(_text).substr(0, at), _text[at])) return at;
        }
        return _text.size();
    }

    void replaceNumber(const std::string& number) {
        // In {"b1":25} the 2 is a match because a colon stands before it, while the 1 follows a
        // letter and the 5 follows a digit. The <key> test is needed because that tag also ends in
        // one of the marks.
        const std::size_t begin = nextValue([](std::string_view before, char first) {
            return std::string_view(":=>[,").find(before.back()) != std::string_view::npos &&
                   !before.ends_with("<key>") && kNumberCharacters.find(first) != std::string_view::npos;
        });
        replace(begin, _text.find_first_not_of(kNumberCharacters, begin), number);
    }

    void replaceText(const std::string& text) {
        const std::size_t begin = nextValue([](std::string_view before, char) {
            return before.ends_with(":\"") || before.ends_with('=') || before.ends_with("<string>");
        });
        replace(begin, _text.find_first_of("\"&<\n", begin), text);
    }

    void replace(std::size_t begin, std::size_t end, const std::string& with) {
        // A number or text that runs to the end gives npos as its end, and the huge length that
        // results is cut to what is left.
        if (begin < _text.size()) _text.replace(begin, end - begin, with);
    }

    // With no line break before the place, rfind gives npos, and adding 1 wraps to 0, the start of
    // the first line. In "a\n" a place on the break itself gives 2, the size, which substr, erase
    // and insert still accept.
    std::size_t anyLineStart() { return _text.rfind('\n', anywhere()) + 1; }

    void changeLine() {
        const std::size_t begin = anyLineStart();
        const std::string line = _text.substr(begin, _text.find('\n', begin) - begin);
        if (below(2) == 0) {
            // The extra character is the line break, so that no empty line stays behind.
            _text.erase(begin, line.size() + 1);
        } else {
            // The copy goes before another randomly chosen line, so lines also change their order.
            _text.insert(anyLineStart(), line + '\n');
        }
    }

    std::string& _text;
    std::mt19937 _random;
};

}  // namespace

std::string mutate(std::string text, unsigned seed) {
    Mutation(text, seed).applySome();
    return text;
}

}  // namespace fuzz
