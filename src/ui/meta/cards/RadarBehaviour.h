#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Tavrin {

class HeroAttrInfo;

// Draws a card's four basic values as a kite, through the UIMesh on its object: wit to the left, charm down,
// might to the right and command up.
class RadarBehaviour : public engine::Component {
public:
    // The value at the end of an axis.
    static constexpr int kTopValue = 100;

    // Null leaves the shape as it is.
    void set(const std::shared_ptr<HeroAttrInfo>& attributes);

private:
    void creatPolygon(const HeroAttrInfo& attributes);
};

}  // namespace Tavrin
