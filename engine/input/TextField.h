#pragma once

#include "engine/nodes/Label.h"

namespace engine {

/// One line of typed text, which is the label's text. At most one field has the keyboard, until it leaves the stage.
class TextField : public Label {
public:
    static std::shared_ptr<TextField> create(std::string_view fontFile, float size);

    void focus();
    void unfocus();
    bool hasFocus() const;
    /// Typing stops at this many bytes, never inside a character.
    void setMaxBytes(std::size_t bytes) { _maxBytes = bytes; }

    /// After each insertion or deletion.
    std::function<void()> onChange;
    /// The return key. The field keeps the keyboard.
    std::function<void()> onReturn;

protected:
    void onExit() override { unfocus(); }

private:
    friend class Input;

    void insert(std::string_view typed);
    void deleteBackward();

    std::size_t _maxBytes = std::string::npos;
};

}  // namespace engine
