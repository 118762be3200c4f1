#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// An element of a screen that the tutorial can point at.
class GuidePoint : public engine::Behaviour {
public:
    void SetPointName(const std::string& name) {
        // TODO: announce the name to the tutorial; Prefab/UI/HeroItem needs this component on its root.
    }
};

}  // namespace Tavrin
