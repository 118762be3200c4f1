#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/FirstUse.h"

namespace engine {
namespace {

// How far a picture may be stretched before a finer one is made. Inked edges blur at once, but a backdrop
// is soft anyway, and too dear to make again because its screen overshoots on opening.
constexpr float kMostStretch = 1.02f;
constexpr float kMostBackdropStretch = 1.15f;
constexpr float kBackdropArea = 512 * 512;
constexpr float kCoarsestStep = 0.125f;
constexpr float kFinestStep = 8;
constexpr float kLongestSide = 4096;
// Requests beyond these many push out the oldest, so that they cannot pile up where no window takes them.
constexpr size_t kMostForeseen = 8;

struct ForeseenTag;

// Dropped with the textures, which a reset frees while no window may have taken the requests.
std::vector<const Texture*>& Foreseen() {
    return base::FirstUse<std::vector<const Texture*>, ForeseenTag>();
}

class WhiteTexture final : public Texture {
public:
    WhiteTexture() : Texture("white", {1, 1}) {}

    Bitmap Rasterise(float) const override {
        Bitmap bitmap(1, 1);
        std::ranges::fill(bitmap.bytes, 255);
        return bitmap;
    }

    float RasterScale(float, float) const override { return 1; }
};

}  // namespace

const Texture& Texture::White() {
    static const WhiteTexture white;
    return white;
}

// Scales go in doublings from the window's, so a picture at its own size is exact, and one that is being
// zoomed is not rasterised anew each frame.
float Texture::RasterScale(float drawnScale, float windowScale) const {
    const float stretch = size_.x * size_.y >= kBackdropArea ? kMostBackdropStretch : kMostStretch;
    const float step = std::exp2(std::ceil(std::log2(drawnScale / stretch)));
    const float scale = windowScale * std::clamp(step, kCoarsestStep, kFinestStep);
    return std::min(scale, kLongestSide / std::max(size_.x, size_.y));
}

void Texture::Foresee() const {
    std::vector<const Texture*>& foreseen = Foreseen();
    if (!RasterisesAnywhere() || std::ranges::count(foreseen, this) != 0) return;
    if (foreseen.size() == kMostForeseen) foreseen.erase(foreseen.begin());
    foreseen.push_back(this);
}

std::vector<const Texture*> Texture::TakeForeseen() {
    return std::exchange(Foreseen(), {});
}

}  // namespace engine
