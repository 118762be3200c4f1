#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A keyboard key. Letters and digits are their lower-case character: Key{'x'}.
enum class Key : int {
    None = 0,
    Backspace = '\b',
    Tab = '\t',
    Return = '\r',
    Escape = 27,
    Space = ' ',
    Delete = 127,
    Left = 256,
    Right,
    Up,
    Down,
    Home,
    End,
};

// From one letter or digit, or a name as above in any case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
