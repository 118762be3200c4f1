#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Scales a large background or map until it covers the screen, and sets the limits of its RootDrag.
class UIAutoScale : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    int width_ = 1552;
    int height_ = 1500;
    bool strech_ = false;  // Never below its own size.
};

// Scales the texture widget of its object by its size over the screen's.
class UIFullScreen : public engine::Component {
protected:
    void OnWake() override;
};

}  // namespace Tavrin
