#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace kit {

// Characters [begin, end) of a text, without the spaces or the line feed at which the line was broken.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

// The width of the character at an index of the text.
using CharacterWidth = std::function<float(size_t index)>;

// Breaks a text at its line feeds and wherever a line would grow past `maxWidth`: Latin between words,
// Chinese and Japanese between any two characters, but never so that closing punctuation starts a line or
// opening punctuation ends one. A word longer than a line is cut. Every text has at least one line.
std::vector<TextLine> BreakLines(std::u32string_view text, float maxWidth, const CharacterWidth& widthOf);

// Whether BreakLines had to cut a word in two.
bool CutsWord(std::u32string_view text, const std::vector<TextLine>& lines);

}  // namespace kit
