#pragma once

#include "engine/scene/Component.h"

namespace Tavrin {

// The dark backdrop behind a modal panel, on a sprite or solid. Of several, only the latest darkens the
// screen.
class BlackMask : public engine::Component {
protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tavrin
