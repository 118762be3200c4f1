#pragma once

#include <array>
#include <string_view>

#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
}

// Between the battlefield, as the main camera sees it, and the interface drawn over it.
namespace Tavrin::FieldView {

// The point of an interface layer that covers a point of the battlefield.
engine::Vec3 WorldToUI(engine::Vec3 point, std::string_view layer = "UI");

// The same for many points, with the cameras looked up once: only while the cameras stay as they are.
class WorldToUIMap {
public:
    explicit WorldToUIMap(std::string_view layer = "UI");
    engine::Vec3 operator()(engine::Vec3 point) const;
    // The same cameras, placed and sized alike on a screen of the same size, bit for bit: every point maps
    // as it did.
    bool operator==(const WorldToUIMap& other) const;

private:
    // What a camera's mapping of points depends on.
    struct View {
        const engine::Camera* camera = nullptr;
        engine::Vec3 position{};
        engine::Quat rotation;
        float pixelsPerUnit = 0;
    };
    static View ViewOf(const engine::Camera* camera);

    engine::Ref<engine::Camera> fieldCamera_;
    engine::Ref<engine::Camera> layerCamera_;
    std::array<View, 2> views_;
    engine::Vec2 screen_;
};
// The point of the battlefield under the pointer.
engine::Vec3 PointerPoint();

}  // namespace Tavrin::FieldView
