/*
 * Opens a picture in two stages. OpenPictureFile reads the file to learn its size and returns a
 * texture that keeps the path, not the bytes; the pixels are loaded from the file later, each time
 * Rasterise is called. FileTexture holds what both formats share and leaves the decoding to Load.
 * The sizing helpers throw on bad input, and OpenPictureFile turns that into a log line and a null
 * result.
 */
#include "engine/render/PictureFile.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/Log.h"
#include "engine/render/Surface.h"
#include "engine/render/SvgRaster.h"

namespace engine {
namespace {

constexpr float kLongestSide = 16384;

class FileTexture : public Texture {
public:
    FileTexture(std::string path, Vec2 size, const Border& border)
        : Texture(base::FileStem(path), size, border), path_(std::move(path)) {}

    // A file is read and drawn with nothing shared but the log.
    bool RasterisesAnywhere() const final { return true; }

    Bitmap Rasterise(float scale) const final {
        // After one failure the file is not tried again, so a picture that is asked for repeatedly
        // does not fill the log.
        if (broken_) return {};
        Bitmap bitmap = Load(path_, scale);
        broken_ = bitmap.Empty();
        if (broken_) Log::Error(fmt::format("{}: cannot be drawn: {}", path_, IMG_GetError()));
        return bitmap;
    }

private:
    virtual Bitmap Load(const std::string& path, float scale) const = 0;

    std::string path_;
    // Rasterise is const and may run on other threads, so the flag is mutable and atomic.
    mutable std::atomic<bool> broken_ = false;
};

class SvgTexture final : public FileTexture {
public:
    using FileTexture::FileTexture;

private:
    Bitmap Load(const std::string& path, float scale) const override {
        // At least one pixel: a width of 100 at a scale of 0.001 would round to 0.
        const int width = std::max(1, base::RoundToInt(Size().x * scale));
        return RasteriseSvg(base::ReadFile(path).value_or(""), Size(), width);
    }
};

class PngTexture final : public FileTexture {
public:
    using FileTexture::FileTexture;

    // A PNG has a fixed number of pixels, so it is loaded at its own size and Load ignores the
    // scale.
    float RasterScale(float, float) const override { return 1; }

private:
    Bitmap Load(const std::string& path, float) const override {
        return ToBitmap(Surface(IMG_Load(path.c_str())));
    }
};

float SvgLength(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    // A length that does not parse counts as 0, which sends SvgSize on to the viewBox, or makes
    // Checked refuse the size.
    return base::ParseFloat(text).value_or(0);
}

Vec2 SvgSize(const std::string& text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        // The parser gives a byte offset; the newlines before it, plus one, give the line number.
        const std::string_view before = std::string_view(text).substr(0, result.offset);
        throw std::runtime_error(
            fmt::format("line {}: {}", 1 + std::ranges::count(before, '\n'), result.description()));
    }
    const pugi::xml_node root = document.child("svg");
    const Vec2 size(SvgLength(root.attribute("width").value()), SvgLength(root.attribute("height").value()));
    if (size.x > 0 && size.y > 0) return size;
    // The box is x, y, width and height, split by commas or spaces: "0,0,64,32" gives 64 by 32.
    const auto box = base::SplitNonEmpty(base::Replace(root.attribute("viewBox").value(), ",", " "), ' ');
    if (box.size() != 4) throw std::runtime_error("<svg>: it has no size in pixels and no viewBox");
    return {SvgLength(box[2]), SvgLength(box[3])};
}

Vec2 PngSize(std::string_view bytes) {
    constexpr size_t kWidthAt = 16;
    constexpr size_t kHeightAt = 20;
    constexpr size_t kNumberBytes = 4;
    // The length is checked as well, so that both numbers lie within the bytes read.
    if (!bytes.starts_with("\x89PNG") || bytes.size() < kHeightAt + kNumberBytes) {
        throw std::runtime_error("byte 0: not a PNG header");
    }
    const auto numberAt = [&](size_t offset) {
        std::uint32_t number = 0;
        // PNG numbers have their highest byte first: 0, 0, 1, 0 makes 256.
        for (const unsigned char byte : bytes.substr(offset, kNumberBytes)) number = number << 8 | byte;
        return number;
    };
    return {numberAt(kWidthAt), numberAt(kHeightAt)};
}

Vec2 Checked(Vec2 size) {
    // Written as what must hold, so a NaN is refused too.
    const auto fits = [](float side) { return side > 0 && side <= kLongestSide; };
    if (!fits(size.x) || !fits(size.y)) {
        throw std::runtime_error(fmt::format("header: a size of {} by {} cannot be drawn", size.x, size.y));
    }
    return size;
}

}  // namespace

std::unique_ptr<Texture> OpenPictureFile(const std::string& path, const Border& border) {
    try {
        std::string error;
        const std::optional<std::string> bytes = base::ReadFile(path, &error);
        if (!bytes) throw std::runtime_error(error);
        // Any other ending is taken for SVG.
        if (path.ends_with(".png"))
            return std::make_unique<PngTexture>(path, Checked(PngSize(*bytes)), border);
        return std::make_unique<SvgTexture>(path, Checked(SvgSize(*bytes)), border);
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("{}: {}", path, error.what()));
        return nullptr;
    }
}

}  // namespace engine
