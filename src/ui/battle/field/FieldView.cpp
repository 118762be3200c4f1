#include "ui/battle/field/FieldView.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Tavrin::FieldView {
namespace {

constexpr float kInterfaceDepth = -9;

}  // namespace

engine::Vec3 WorldToUI(engine::Vec3 point, std::string_view layer) {
    const auto fieldCamera = engine::Camera::Main();
    const auto layerCamera = engine::Camera::ForLayer(engine::Layers::Index(layer));
    if (fieldCamera && layerCamera) {
        point = layerCamera->ScreenToWorldPoint(fieldCamera->WorldToScreenPoint(point));
    }
    return {point.x, point.y, kInterfaceDepth};
}

engine::Vec3 PointerPoint() {
    return engine::Camera::Main()->ScreenToWorldPoint(engine::Input::MousePosition());
}

}  // namespace Tavrin::FieldView
