#include "ui/battle/field/FieldView.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Tavrin::FieldView {
namespace {

constexpr float kInterfaceDepth = -9;

}  // namespace

engine::Vec3 WorldToUI(engine::Vec3 point, std::string_view layer) {
    return WorldToUIMap(layer)(point);
}

WorldToUIMap::WorldToUIMap(std::string_view layer)
    : fieldCamera_(engine::Camera::Main()),
      layerCamera_(engine::Camera::ForLayer(engine::Layers::Index(layer))) {}

engine::Vec3 WorldToUIMap::operator()(engine::Vec3 point) const {
    if (fieldCamera_ && layerCamera_) {
        point = layerCamera_->ScreenToWorldPoint(fieldCamera_->WorldToScreenPoint(point));
    }
    return {point.x, point.y, kInterfaceDepth};
}

engine::Vec3 PointerPoint() {
    return engine::Camera::Main()->ScreenToWorldPoint(engine::Input::MousePosition());
}

}  // namespace Tavrin::FieldView
