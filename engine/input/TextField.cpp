/*
 * Edits a label's text as UTF-8 bytes while keeping characters whole, and claims or gives up the
 * single keyboard focus held by Input.
 */
#include "engine/input/TextField.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

/// The start of the character that the byte at `at` belongs to.
std::size_t characterStart(std::string_view text, std::size_t at) {
    while (at > 0 && (text[at] & 0xc0) == 0x80) --at;
    // Continuation bytes look like 10xxxxxx. In "aé" (61 C3 A9), index 2 steps back to 1.
    return at;
}

}  // namespace

std::shared_ptr<TextField> TextField::create(std::string_view fontFile, float size) {
    auto field = std::make_shared<TextField>();
    field->setTrueTypeFont(fontFile, size);
    return field;
}

void TextField::focus() {
    input().setFocus(weakAs<TextField>());
}

void TextField::unfocus() {
    // A field without the focus must not clear another field's.
    if (hasFocus()) input().setFocus({});
}

bool TextField::hasFocus() const {
    return input().focus().get() == this;
}

void TextField::insert(std::string_view typed) {
    std::string longer = text();
    for (const char byte : typed) {
        // Drops control bytes. Without the cast, a signed char would make bytes from 0x80 up
        // negative and lose them.
        if (static_cast<unsigned char>(byte) >= ' ') longer += byte;
    }
    // With a limit of 2, "aé" is cut at 1 and becomes "a".
    if (longer.size() > _maxBytes) longer.resize(characterStart(longer, _maxBytes));
    setText(longer);
    if (onChange) onChange();
}

void TextField::deleteBackward() {
    // On empty text, size() - 1 would wrap around.
    if (text().empty()) return;
    setText(text().substr(0, characterStart(text(), text().size() - 1)));
    if (onChange) onChange();
}

}  // namespace engine
