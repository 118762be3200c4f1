#pragma once

#include "engine/scene/Behaviour.h"

namespace kit {
class Label;
class Widget;
}  // namespace kit

namespace Tavrin {

// A bar that grows from its left end, with a thumb at its tip and the percentage.
class LoadingBar : public engine::Component {
public:
    // From 0 to 1.
    void SetPercentage(float value);
    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<kit::Widget> sprBarBg_;
    engine::Ref<kit::Widget> sprBar_;
    engine::Ref<engine::SceneObject> tThumb_;
    engine::Ref<kit::Label> lblPercentage_;
};

}  // namespace Tavrin
