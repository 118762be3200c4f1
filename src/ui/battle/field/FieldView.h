#pragma once

#include <string_view>

#include "engine/Math.h"

// Between the battlefield, as the main camera sees it, and the interface drawn over it.
namespace Tavrin::FieldView {

// The point of an interface layer that covers a point of the battlefield.
engine::Vec3 WorldToUI(engine::Vec3 point, std::string_view layer = "UI");
// The point of the battlefield under the pointer.
engine::Vec3 PointerPoint();

}  // namespace Tavrin::FieldView
