#pragma once

#include <optional>
#include <vector>

namespace engine {

// Finds room for rectangles on a square page, side by side on shelves of like height.
class ShelfPacker {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    explicit ShelfPacker(int side) : side_(side) {}

    // Nothing when the page is too full.
    std::optional<Place> Add(int width, int height);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    int side_;
    int usedHeight_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace engine
