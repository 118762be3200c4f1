#pragma once

#include "engine/scene/Component.h"

namespace Tavrin {

// On the UI root: measures the screen once, and chooses the root's height for it.
class UIScreenSize : public engine::Component {
public:
    // The screen in pixels, and the UI camera's view in UI units, in the layout's orientation.
    static int sw();
    static int sh();
    static int camW();
    static int camH();

    bool isPortrait() const { return portrait_; }
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    bool portrait_ = false;
};

}  // namespace Tavrin
