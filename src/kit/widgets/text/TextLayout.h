#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Characters [begin, end) of a text, without the spaces or the line feed at which the line was broken.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    bool cut = false;  // The line ends inside a word, for want of room.
};

// How the lines of a language break.
struct LineRules {
    // A BCP 47 tag ("en", "ja", "zh-Hant"); empty for the rules that every language shares.
    std::string language;
    // Phrases, such as the names of people, that no line breaks inside while they fit on a line.
    std::vector<std::u32string> keptWhole;
};

// The width of the character at an index of the text.
using CharacterWidth = std::function<float(size_t index)>;

// Breaks a text at its line feeds and wherever a line would grow past `maxWidth`, only where the language
// lets a line break: Latin and Korean between words, Chinese between characters (not before a particle such
// as 了), Japanese between phrases (never between a kanji and its kana, after a polite お or ご, nor before a
// polite ending or a joining て), never before closing punctuation or after opening punctuation. An address
// (https://...) breaks nowhere while it fits on a line, and a longer one only before a slash of its path; nor
// does a run in double quotes without a space ("guest-1a2b-3c4d"). Of those places, a line breaks only
// between words, though the paragraph takes a line more for it: the words of ICU's dictionary in Chinese and
// Japanese, with the characters that it leaves alone where it lacks a word, a number with its counter, a
// Japanese compound and a compound verb, a Korean word of one syllable with the word after it, and a Korean
// bound noun (수) with the word before it. A word longer than a line breaks inside, and its line is cut. In
// Chinese and Japanese, a paragraph whose last line would hold one character and its punctuation, or fill
// little of the line, is set in lines of even length: broken at the ends of its clauses where that keeps
// every line long enough. Every text has at least one line.
std::vector<TextLine> BreakLines(std::u32string_view text, float maxWidth, const CharacterWidth& widthOf,
                                 const LineRules& rules);

}  // namespace kit
