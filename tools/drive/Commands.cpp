/*
 * Turns a line of text into an action of the driver and its outcome into a map. execute takes the
 * first word as the command and offers it to ask, whose commands return data; when ask does not
 * know it, act tries its own and throws if it has none either. Both share one Words, a cursor that
 * drops what it hands out, so arguments must be read in the order in which they are written.
 * Helpers report failure by throwing std::runtime_error, which execute turns into an answer with
 * "ok" false.
 */
#include "tools/drive/Commands.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <utility>

#include "engine/draw/Texture.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"
#include "tools/drive/Json.h"

namespace drive {
namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

/// The words of a command, read from left to right.
class Words {
public:
    explicit Words(std::string_view line) : _left(line) { skipBlanks(); }

    std::string_view word() {
        if (_left.empty()) throw std::runtime_error("an argument is missing");
        const std::string_view first = _left.substr(0, _left.find_first_of(kBlanks));
        _left.remove_prefix(first.size());
        skipBlanks();
        return first;
    }

    template <class Number = double>
    Number number() {
        const std::string_view text = word();
        Number value{};
        // from_chars takes no leading plus and stops at the first character that does not fit, so
        // "12x" fails by its end, as does "1.5" read as an int. The test as a float refuses "inf",
        // "nan" and 1e39, which a double can hold but a float cannot.
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        if (error != std::errc() || end != text.end() || !std::isfinite(static_cast<float>(value))) {
            throw std::runtime_error(fmt::format("\"{}\" is not a fitting number", text));
        }
        return value;
    }

    double seconds() {
        const double value = number();
        if (value < 0) throw std::runtime_error("a time cannot be negative");
        return value;
    }

    engine::Vec2 point() {
        const double x = number();
        return {x, number()};
    }

    // Blanks inside and at the end are kept. An empty rest is no error here, unlike in word().
    std::string_view rest() { return std::exchange(_left, {}); }

private:
    static constexpr std::string_view kBlanks = " \t\r";

    // When only blanks are left, find_first_not_of gives npos, and min turns that into the whole
    // length.
    void skipBlanks() { _left.remove_prefix(std::min(_left.find_first_not_of(kBlanks), _left.size())); }

    std::string_view _left;
};

template <class Items, class Convert = std::identity>
ValueVector listOf(const Items& items, Convert convert = {}) {
    ValueVector list;
    for (const auto& item : items) list.emplace_back(convert(item));
    return list;
}

Value valueOf(const engine::HostArgument& argument) {
    return std::visit(
        []<class T>(const T& held) -> Value {
            if constexpr (std::is_null_pointer_v<T>) {
                return {};
            } else {
                return held;
            }
        },
        argument);
}

void setKey(Words& words) {
    const std::string_view key = words.word();
    // A missing value is refused, because empty text is no JSON. A map whose "object" is set is
    // printed as it stands, so {"object":5} is not wrapped twice, while {"a":1} is stored as the
    // text {"object":{"a":1}}. Scalars are stored without this detour.
    Value value = parseJson(words.rest());
    // The game keeps structured values as the text {"object": value}.
    if (value.isMap() || value.isVector())
        value = printJson(value["object"].isNull() ? Value(ValueMap{{"object", value}}) : value);
    engine::store().set(key, std::move(value));
    if (!engine::store().commit()) throw std::runtime_error("the store cannot be written");
}

ValueMap describeLook() {
    const Look seen = look();
    const auto describe = [](const Look::Button& button) {
        return ValueMap{{"name", button.name}, {"x", button.at.x}, {"y", button.at.y}};
    };
    return {{"scene", seen.scene},
            {"credits", seen.credits},
            {"slotState", seen.slotState},
            {"texts", listOf(seen.texts)},
            {"buttons", listOf(seen.buttons, describe)},
            {"missing", listOf(seen.missing)}};
}

ValueMap describeLog(const Driver::Log& log) {
    const auto describe = [](const engine::HostCall& call) {
        return ValueMap{{"method", call.method}, {"arguments", listOf(call.arguments, valueOf)}};
    };
    return {{"requests", listOf(log.requests)}, {"sounds", listOf(log.sounds)}, {"calls", listOf(log.calls, describe)}};
}

ValueMap describeFrames(const Driver::FrameTimes& times) {
    return {
        {"p50", times.p50}, {"p99", times.p99}, {"max", times.longest}, {"logic", times.logic}, {"draws", times.draws}};
}

ValueMap describeUsage() {
    std::int64_t pages = 0;
    std::int64_t residentPages = 0;
    // The kernel counts in pages: first the whole size, read only to get past it, then the
    // resident part. With pages of 4096 bytes, 51200 resident pages shifted right by 20 bits after
    // the multiplication give 200 MB, and a fraction is dropped. If the file cannot be opened, the
    // count stays 0.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return {{"nodes", engine::Node::liveCount()},
            {"textures", engine::Texture::liveCount()},
            {"residentMB", residentPages * sysconf(_SC_PAGESIZE) >> 20}};
}

ValueMap changeState(Driver& driver, std::string_view json) {
    // No text at all means no changes, so a bare "state" just reads the state.
    const Value changes = json.empty() ? Value(ValueMap{}) : parseJson(json);
    if (!changes.isMap()) throw std::runtime_error("the state is a JSON object");
    return {{"state", driver.state(changes.asMap())}};
}

void press(Driver& driver, std::string_view name) {
    // The buttons are looked up anew for each press, since a point found earlier may be covered by
    // now. Among buttons of the same name the first one wins.
    const std::vector<Look::Button> buttons = reachableButtons();
    const auto button = std::ranges::find(buttons, name, &Look::Button::name);
    if (button == buttons.end()) throw std::runtime_error(fmt::format("no button \"{}\" is within reach", name));
    driver.tap(button->at);
}

void waitForScene(Driver& driver, std::string_view scene) {
    constexpr int kStepsASecond = 10;
    // The right name is not enough: the change of scene must have ended too. A step is 0.1 s of
    // game time, so the patience of 120 s runs out after 1200 steps; a scene that is already there
    // costs none.
    for (int waited = 0; runningSceneName() != scene || engine::director().isChangingScene(); ++waited) {
        if (waited == Driver::kPatienceSeconds * kStepsASecond) {
            if (runningSceneName() != scene) throw std::runtime_error("the scene is still " + runningSceneName());
            throw std::runtime_error(stalledSceneChange(Driver::kPatienceSeconds));
        }
        driver.wait(1.0 / kStepsASecond);
    }
}

/// "\n" stands for the return key and "\b" for backspace.
std::string withKeys(std::string_view written) {
    std::string text(written);
    // The size is read again on each pass because a replacement shortens the text: the four
    // characters a\nb become three. Any other backslash stays as written.
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text.compare(at, 2, "\\n") == 0) text.replace(at, 2, "\n");
        if (text.compare(at, 2, "\\b") == 0) text.replace(at, 2, "\b");
    }
    return text;
}

/// The commands that answer with more than "ok".
std::optional<ValueMap> ask(Driver& driver, std::string_view command, Words& words) {
    // Words are taken only in the branch that matches, so act finds the arguments untouched when
    // this returns nullopt.
    if (command == "get") return ValueMap{{"value", engine::store().get(words.word())}};
    if (command == "look") return describeLook();
    if (command == "state") return changeState(driver, words.rest());
    if (command == "log") return describeLog(driver.takeLog());
    if (command == "frames") return describeFrames(driver.frames(words.number<int>()));
    if (command == "usage") return describeUsage();
    return std::nullopt;
}

void act(Driver& driver, std::string_view command, Words& words) {
    if (command == "set") return setKey(words);
    if (command == "start") return driver.start();
    if (command == "wait") return driver.wait(words.seconds());
    if (command == "until") return waitForScene(driver, words.word());
    if (command == "clock") return driver.setClock(words.number<std::int64_t>());
    if (command == "tap") return driver.tap(words.point());
    if (command == "press") return press(driver, words.rest());
    if (command == "type") return driver.type(withKeys(words.rest()));
    if (command == "shot") return driver.shot(std::string(words.rest()));
    if (command == "hold") {
        // The point gets a statement of its own: C++ does not fix the order in which the arguments
        // of a call are evaluated, and seconds() could otherwise take the first word.
        const engine::Vec2 at = words.point();
        return driver.hold(at, words.seconds());
    }
    if (command == "drag") {
        const engine::Vec2 from = words.point();
        const engine::Vec2 to = words.point();
        return driver.drag(from, to, words.seconds());
    }
    if (command == "enter") {
        const int location = words.number<int>();
        return driver.enter(location, words.number<int>());
    }
    if (command == "monkey") {
        const double seconds = words.seconds();
        // The seed is read wide and then cut to unsigned, so a negative one is accepted: with 32
        // bits, -1 becomes 4294967295.
        return driver.monkey(seconds, static_cast<unsigned>(words.number<std::int64_t>()));
    }
    throw std::runtime_error(fmt::format("there is no command \"{}\"", command));
}

}  // namespace

ValueMap execute(Driver& driver, std::string_view line) {
    try {
        Words words(line);
        const std::string_view command = words.word();
        std::optional<ValueMap> answer = ask(driver, command, words);
        if (!answer) {
            act(driver, command, words);
            answer.emplace();
        }
        answer->emplace("ok", true);
        return *answer;
    } catch (const std::runtime_error& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace drive
