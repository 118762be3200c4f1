#include "engine/display/ShelfPacker.h"

namespace engine {
namespace {

constexpr int kHeightStep = 8;

}  // namespace

std::optional<ShelfPacker::Place> ShelfPacker::Add(int width, int height) {
    const int shelfHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.usedWidth + width <= side_;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    // A shelf that would be left a third empty is used only when there is no room for a new one.
    const bool snug = best && 2 * best->height <= 3 * shelfHeight;
    if (!snug && width <= side_ && usedHeight_ + shelfHeight <= side_) {
        best = &shelves_.emplace_back(Shelf{.y = usedHeight_, .height = shelfHeight});
        usedHeight_ += shelfHeight;
    }
    if (!best) return std::nullopt;
    const Place place{best->usedWidth, best->y};
    best->usedWidth += width;
    return place;
}

}  // namespace engine
