/*
 * Maps points between the battlefield and the interface by way of the screen: one camera projects
 * a point to the screen and the other turns that back into a point of its own world. WorldToUIMap
 * maps with the live cameras; the views it stores when built serve only to compare two maps.
 */
#include "ui/battle/field/FieldView.h"

#include <algorithm>
#include <cstring>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Tavrin::FieldView {
namespace {

constexpr float kInterfaceDepth = -9;

}  // namespace

engine::Vec3 WorldToUI(engine::Vec3 point, std::string_view layer) {
    return WorldToUIMap(layer)(point);
}

WorldToUIMap::WorldToUIMap(std::string_view layer)
    : fieldCamera_(engine::Camera::Main()),
      layerCamera_(engine::Camera::ForLayer(engine::Layers::Index(layer))),
      views_{ViewOf(fieldCamera_), ViewOf(layerCamera_)},
      screen_(engine::Screen::Size()) {}

bool WorldToUIMap::operator==(const WorldToUIMap& other) const {
    const auto same = [](const auto& one, const auto& another) {
        // Bytes are compared without tolerance, so the slightest camera move counts. Zero and
        // negative zero differ too, which can make equal maps look unequal but not the reverse.
        return std::memcmp(&one, &another, sizeof(one)) == 0;
    };
    return std::ranges::equal(views_, other.views_,
                              [&](const View& one, const View& another) {
                                  return one.camera == another.camera &&
                                         same(one.position, another.position) &&
                                         same(one.rotation, another.rotation) &&
                                         same(one.pixelsPerUnit, another.pixelsPerUnit);
                              }) &&
           same(screen_, other.screen_);
}

WorldToUIMap::View WorldToUIMap::ViewOf(const engine::Camera* camera) {
    if (!camera) return {};
    return {.camera = camera,
            .position = camera->Node().Position(),
            .rotation = camera->Node().Rotation(),
            .pixelsPerUnit = camera->PixelsPerUnit()};
}

engine::Vec3 WorldToUIMap::operator()(engine::Vec3 point) const {
    // If either camera is missing, the point keeps its x and y and only its depth is replaced.
    if (fieldCamera_ && layerCamera_) {
        point = layerCamera_->ScreenToWorldPoint(fieldCamera_->WorldToScreenPoint(point));
    }
    return {point.x, point.y, kInterfaceDepth};
}

engine::Vec3 PointerPoint() {
    return engine::Camera::Main()->ScreenToWorldPoint(engine::Input::MousePosition());
}

}  // namespace Tavrin::FieldView
