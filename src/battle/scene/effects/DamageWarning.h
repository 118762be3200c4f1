#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// The shape of a warning area on the ground.
// TODO: the test of a position.
class DamageWarning : public engine::Behaviour {
public:
    enum class WarningTYpe { Circle, Rectangle, Sector };

    WarningTYpe warningTYpe = WarningTYpe::Circle;
    float diameter = 0;
    float angle = 0;
    float width = 0;
    float length = 0;
};

}  // namespace Tavrin
