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
#include "engine/render/SvgBounds.h"

namespace engine {
namespace {

constexpr int kFewestPixelsToABand = 100'000;
constexpr int kMostBands = 8;
// How far beyond its box an element's antialiased edge may still tint a pixel.
constexpr float kAntialiasingPixels = 2;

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

// Every element below `group` in the order of the document, so that a copy of the group lists alike.
pugi::xpath_node_set Elements(pugi::xml_node group) {
    pugi::xpath_node_set elements = group.select_nodes("descendant::*");
    elements.sort();
    return elements;
}

// Leaves out of a band the shapes whose boxes lie wholly above or below its rows, in picture units.
// Only shapes with no elements inside have boxes, so taking one out leaves the rest of the list whole.
void DropShapesOutside(pugi::xml_node group, const std::vector<std::optional<Rect>>& boxes, float top,
                       float bottom) {
    const pugi::xpath_node_set elements = Elements(group);
    for (size_t i = 0; i < elements.size(); ++i) {
        const std::optional<Rect>& box = boxes[i];
        if (!box || (box->Max().y >= top && box->Min().y <= bottom)) continue;
        pugi::xml_node shape = elements[i].node();
        shape.parent().remove_child(shape);
    }
}

// The picture cut into pictures of whole rows of pixels, top first, each with only the shapes that may
// touch its rows. None when it cannot be cut.
std::vector<std::string> CutIntoBands(const std::string& text, Vec2 size, int width, int height, int count) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return {};
    pugi::xml_node root = document.child("svg");
    pugi::xml_node group = GroupContents(root, size);
    if (!group || !root.attribute("width").set_value(width) || !root.attribute("height")) return {};

    std::vector<std::optional<Rect>> boxes;
    for (const pugi::xpath_node& element : Elements(group)) boxes.push_back(SvgPaintBounds(element.node()));
    const float scale = width / size.x;
    pugi::xml_attribute transform = group.append_attribute("transform");
    std::vector<std::string> bands;
    for (int band = 0; band < count; ++band) {
        const int top = height * band / count;
        const int bottom = height * (band + 1) / count;
        root.attribute("height") = bottom - top;
        transform = fmt::format("translate(0 {}) scale({})", -top, scale).c_str();
        pugi::xml_document cut;
        cut.reset(document);
        DropShapesOutside(cut.child("svg").last_child(), boxes, (top - kAntialiasingPixels) / scale,
                          (bottom + kAntialiasingPixels) / scale);
        std::ostringstream written;
        cut.child("svg").print(written, "", pugi::format_raw);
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
