#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace kit {

// Label text may hold tags: "[ffcc00]" or "[ffcc0080]" opens a colour and "[-]" closes it; "[b]" and "[/b]"
// enclose bold. Anything else in square brackets is ordinary text.

struct CharacterStyle {
    std::optional<engine::Color> color;  // None is the label's own.
    bool bold = false;
};

// A text without its tags, and the style of each character.
struct StyledText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;
};

StyledText ParseMarkup(std::string_view text);
// Takes tags as ordinary text.
StyledText PlainText(std::string_view text);
std::string StripMarkup(std::string_view text);

// The length of the tag that `text` starts with, or 0. Tags are ASCII: bytes and characters count the same.
size_t TagLength(std::string_view text);

}  // namespace kit
