#include "kit/widgets/text/TextLayout.h"

#include <algorithm>

namespace kit {
namespace {

// Japanese keeps its small kana and its middle dot with the character before them, as it does its marks.
constexpr std::u32string_view kNeverStartsLine =
    U",.!?:;)]}%，。、！？：；）】》」』〉”’…ー～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ・";
constexpr std::u32string_view kNeverEndsLine = U"([{（【《「『〈“‘";
constexpr float kWidthTolerance = 0.01f;

bool IsIn(std::u32string_view set, char32_t character) {
    return set.find(character) != set.npos;
}

// Scripts written without spaces. Korean has them, and wraps like Latin.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool CanBreakBefore(std::u32string_view text, size_t index) {
    const char32_t before = text[index - 1];
    const char32_t after = text[index];
    if (after == U' ') return true;
    if (IsIn(kNeverStartsLine, after) || IsIn(kNeverEndsLine, before)) return false;
    return before == U' ' || IsIdeographic(before) || IsIdeographic(after) ||
           (before == U'-' && index >= 2 && text[index - 2] != U' ');
}

// Where the line that starts at `begin` has to end. It takes at least one character.
size_t FindLineEnd(std::u32string_view text, size_t begin, float maxWidth, const CharacterWidth& widthOf) {
    size_t lastBreak = begin;
    float width = 0;
    for (size_t i = begin; i < text.size(); ++i) {
        if (text[i] == U'\n') return i;
        if (i > begin && CanBreakBefore(text, i)) lastBreak = i;
        width += widthOf(i);
        if (width > maxWidth + kWidthTolerance && i > begin) return lastBreak > begin ? lastBreak : i;
    }
    return text.size();
}

}  // namespace

std::vector<TextLine> BreakLines(std::u32string_view text, float maxWidth, const CharacterWidth& widthOf) {
    std::vector<TextLine> lines;
    size_t begin = 0;
    while (true) {
        const size_t end = FindLineEnd(text, begin, maxWidth, widthOf);
        const bool wrapped = end < text.size() && text[end] != U'\n';

        TextLine& line = lines.emplace_back(TextLine{begin, end});
        while (wrapped && line.end > begin && text[line.end - 1] == U' ') --line.end;
        for (size_t i = begin; i < line.end; ++i) line.width += widthOf(i);

        begin = wrapped ? std::min(text.find_first_not_of(U' ', end), text.size()) : end;
        if (begin == text.size()) return lines;
        if (text[begin] == U'\n') ++begin;
    }
}

bool CutsWord(std::u32string_view text, const std::vector<TextLine>& lines) {
    return std::ranges::any_of(lines, [&](const TextLine& line) {
        const size_t end = line.end;
        return end > line.begin && end < text.size() && text[end] != U'\n' && !CanBreakBefore(text, end);
    });
}

}  // namespace kit
