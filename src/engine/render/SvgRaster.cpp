#include "engine/render/SvgRaster.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <pugixml.hpp>
#include <sstream>
#include <thread>

#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr int kFewestPixelsToABand = 100'000;
constexpr int kMostBands = 8;

Bitmap DrawWhole(const std::string& text, int width) {
    const Owned<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())));
    return stream ? ToBitmap(Surface(IMG_LoadSizedSVG_RW(stream.get(), width, 0))) : Bitmap();
}

// Moves all that a picture holds into one group, and gives the group. Null when the picture's units are
// not its pixels, which a band could not reproduce.
pugi::xml_node GroupContents(pugi::xml_node root, Vec2 size) {
    const pugi::xml_attribute box = root.attribute("viewBox");
    if (box && box.value() != fmt::format("0 0 {} {}", size.x, size.y)) return {};
    root.remove_attribute(box);
    pugi::xml_node group = root.append_child("g");
    while (root.first_child() != group) group.append_move(root.first_child());
    return group;
}

// The picture cut into pictures of whole rows of pixels, top first. None when it cannot be cut.
std::vector<std::string> CutIntoBands(const std::string& text, Vec2 size, int width, int height, int count) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return {};
    pugi::xml_node root = document.child("svg");
    pugi::xml_node group = GroupContents(root, size);
    if (!group || !root.attribute("width").set_value(width) || !root.attribute("height")) return {};

    pugi::xml_attribute transform = group.append_attribute("transform");
    std::vector<std::string> bands;
    for (int band = 0; band < count; ++band) {
        const int top = height * band / count;
        root.attribute("height") = height * (band + 1) / count - top;
        transform = fmt::format("translate(0 {}) scale({})", -top, width / size.x).c_str();
        std::ostringstream written;
        root.print(written, "", pugi::format_raw);
        bands.push_back(std::move(written).str());
    }
    return bands;
}

Bitmap DrawBands(const std::vector<std::string>& bands, int width) {
    std::vector<std::future<Bitmap>> drawings;
    for (const std::string& band : bands) {
        drawings.push_back(std::async(std::launch::async, DrawWhole, std::cref(band), width));
    }
    Bitmap whole(width, 0);
    for (std::future<Bitmap>& drawing : drawings) {
        const Bitmap band = drawing.get();
        if (band.width != width) return {};
        whole.height += band.height;
        whole.bytes.insert(whole.bytes.end(), band.bytes.begin(), band.bytes.end());
    }
    return whole;
}

}  // namespace

Bitmap RasteriseSvg(const std::string& text, Vec2 size, int width) {
    const int height = static_cast<int>(std::ceil(size.y * width / size.x));
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const int count = std::min({width * height / kFewestPixelsToABand, cores, kMostBands});
    const auto bands =
        count > 1 ? CutIntoBands(text, size, width, height, count) : std::vector<std::string>();
    return bands.empty() ? DrawWhole(text, width) : DrawBands(bands, width);
}

}  // namespace engine
