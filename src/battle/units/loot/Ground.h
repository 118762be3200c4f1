#pragma once

#include "engine/physics/Navigation.h"

namespace Tavrin {

// Moves a piece of loot to the nearest walkable point and switches its navigation agent on. Without such a
// point the loot stays where it is, with its agent off, and the result is false.
inline bool PutOnGround(engine::SceneObject& loot) {
    constexpr float kSearchDistance = 500;
    const auto point = engine::NavArea::NearestWalkable(loot.Position(), kSearchDistance);
    if (point) loot.SetPosition(*point);
    if (const auto agent = loot.GetComponent<engine::NavAgent>()) agent->SetEnabled(point.has_value());
    return point.has_value();
}

}  // namespace Tavrin
