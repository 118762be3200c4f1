#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Pixels as red, green, blue and alpha bytes, top row first, not premultiplied.
struct Bitmap {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), bytes(static_cast<size_t>(width) * height * kChannels) {}

    // Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::string& path) const;

    bool Empty() const { return bytes.empty(); }
    int Pitch() const { return width * kChannels; }
    std::uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * kChannels]; }
    const std::uint8_t* At(int x, int y) const {
        return &bytes[(static_cast<size_t>(y) * width + x) * kChannels];
    }
};

// The grey that looks as bright as a colour.
constexpr float Luminance(float red, float green, float blue) {
    return 0.299f * red + 0.587f * green + 0.114f * blue;
}

// The margins of a nine-slice picture that keep their size when it is stretched.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

// A picture. Its size is known at once, but its pixels are made only when it is drawn, as finely as the
// window needs them. Art and Font own all textures until the single instances are reset, so they are held by
// plain pointer. Texture coordinates run from (0, 0) at the bottom left to (1, 1), and repeat beyond.
class Texture {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    // A plain white square, for flat colour.
    static const Texture& White();

    const std::string& Name() const { return name_; }
    // In logical pixels.
    Vec2 Size() const { return size_; }
    const Border& SliceBorder() const { return border_; }

    // The picture with `scale` pixels to each logical one. Empty, after an error, when it cannot be made.
    virtual Bitmap Rasterise(float scale) const = 0;
    // Whether Rasterise may run on any thread, beside other pictures.
    virtual bool RasterisesAnywhere() const { return false; }

    // The scale to rasterise at, when it is drawn at `drawnScale` times its size on a logical screen that the
    // window magnifies by `windowScale`.
    virtual float RasterScale(float drawnScale, float windowScale) const;

    // Asks for the picture at its own size to be rasterised ahead, on another thread, because a screen about
    // to open will show it. The window takes the request up in its next frame; with no window it lapses.
    // Only pictures that rasterise anywhere are taken.
    void Foresee() const;
    // The requests since the last call, oldest first.
    static std::vector<const Texture*> TakeForeseen();

protected:
    Texture(std::string name, Vec2 size, Border border = {})
        : name_(std::move(name)), size_(size), border_(border) {}

private:
    std::string name_;
    Vec2 size_;
    Border border_;
};

}  // namespace engine
