/*
 * Keeps one logical width and height for the whole program, starting at the design size;
 * SetResolution replaces both, or neither if one is not positive.
 */
#include "engine/render/Screen.h"

#include "base/FirstUse.h"

namespace engine {
namespace {

struct Resolution {
    int width = Screen::kDesignWidth;
    int height = Screen::kDesignHeight;
};

}  // namespace

int Screen::Width() {
    return base::FirstUse<Resolution>().width;
}

int Screen::Height() {
    return base::FirstUse<Resolution>().height;
}

void Screen::SetResolution(int width, int height) {
    if (width > 0 && height > 0) base::FirstUse<Resolution>() = {width, height};
}

}  // namespace engine
