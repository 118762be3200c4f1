#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Freezes the picture of the camera on its object.
class ScreenShot : public engine::Behaviour {
public:
    bool ShowShot() const { return showShot_; }
    // The camera's next picture stays until Restore.
    void ShowScreenShot() { Freeze(true); }
    void Restore() { Freeze(false); }

private:
    void Freeze(bool frozen);

    bool showShot_ = false;
};

}  // namespace Tavrin
