#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// One font file, set with lining figures of equal width, so that numbers read as numbers and a counter does
// not jitter. Its measures are in ems, with y up from the baseline.
class Typeface {
public:
    struct Metrics {
        float advance = 0;
        Rect ink;
    };

    struct Picture {
        Bitmap bitmap;
        int left = 0;  // Pixels from the pen to the bitmap's left edge,
        int top = 0;   // and from the baseline up to its top edge.
    };

    // A file that cannot be read is logged, and has no characters.
    explicit Typeface(const std::string& path);
    ~Typeface();

    bool Has(char32_t character) const;
    Metrics Measure(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;

    // In white, and fattened all round by the outline.
    Picture Render(char32_t character, float pixelsPerEm, float outlinePixels) const;

private:
    class Shaper;
    class Rasteriser;

    std::unique_ptr<Shaper> shaper_;
    std::unique_ptr<Rasteriser> rasteriser_;
};

}  // namespace engine
