#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class Texture;

struct FontStyle {
    int size = 24;  // Logical pixels to the em.
    bool bold = false;
    int outline = 0;  // Fattens the glyphs by this much all round, to draw behind the plain ones.
};

struct Glyph {
    float advance = 0;
    // Where the texture goes, from the pen on the baseline, with y up.
    Vec2 min{};
    Vec2 max{};
    const Texture* texture = nullptr;  // White, to be tinted. None for a blank.
};

// The game's type: a Latin serif, with a Hangul face for Korean, a Japanese face for the kana and for the Han
// characters of Japanese text, and a Chinese brush face for whatever else the serif lacks. Measures are in
// logical pixels and do not depend on the window, so text wraps the same at every size and with no window at
// all.
class Font {
public:
    // The language of the text, as a BCP 47 tag ("ja", "zh-Hant", "es"). Chinese and Japanese share the Han
    // characters but not their forms, so it chooses the face that draws them.
    static void SetLanguage(std::string_view language);
    static const std::string& Language();

    static const Glyph& GlyphOf(char32_t character, const FontStyle& style);
    // False for a character that no face has, which would show as a box. Control characters need none.
    static bool CanDraw(char32_t character);

    // Added to the pen between two characters.
    static float Kerning(char32_t left, char32_t right, const FontStyle& style);

    static float LineHeight(const FontStyle& style);
    // From the top of a line down to its baseline; it centres capitals and Chinese characters in the line.
    static float Ascent(const FontStyle& style);
};

}  // namespace engine
