#pragma once

#include <optional>

#include "engine/Math.h"

namespace pugi {
class xml_node;
}

namespace engine {

// The box, in the units of the picture that holds `element`, outside which the element paints nothing:
// its outline's control points through the transforms of its groups, widened for its stroke. None
// when that cannot be known from the element and its groups alone: any element other than a path,
// rect or circle, one that others may refer to, or one with an attribute or a group not understood
// here, such as a filter, a clip or a style.
std::optional<Rect> SvgPaintBounds(pugi::xml_node element);

}  // namespace engine
