#pragma once

#include <SDL_ttf.h>

#include <string>

#include "engine/Math.h"
#include "engine/Owned.h"
#include "engine/render/Texture.h"

namespace engine {

// One font file. Its measures are in ems, with y up from the baseline.
class Typeface {
public:
    struct Metrics {
        float advance = 0;
        Vec2 inkMin{};
        Vec2 inkMax{};
    };

    struct Picture {
        Bitmap bitmap;
        int left = 0;  // Pixels from the pen to the bitmap's left edge,
        int top = 0;   // and from the baseline up to its top edge.
    };

    // A file that cannot be read is logged, and has no characters.
    explicit Typeface(std::string path);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    bool Has(char32_t character) const;
    Metrics Measure(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;

    // In white. With an outline, it is the stroke around the character instead.
    Picture Render(char32_t character, int pixelsPerEm, int outlinePixels);

private:
    using Handle = Owned<TTF_Font, TTF_CloseFont>;

    Handle Open() const;
    int WidthOf(const std::u32string& text) const;

    std::string path_;
    Handle measuring_;
    Handle rendering_;  // Opened at the first Render, and resized for each.
};

}  // namespace engine
