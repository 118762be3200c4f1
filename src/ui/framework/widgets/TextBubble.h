#pragma once

#include <array>
#include <string>

#include "engine/scene/Behaviour.h"

namespace kit {
class Label;
}

namespace Tavrin {

// A speech bubble with its tail on one of four sides. It pops up with the tween on its object.
class TextBubble : public engine::Behaviour {
public:
    static constexpr int kSides = 4;

    static engine::Ref<TextBubble> load(engine::SceneObject* parent);

    // Around all four frames.
    engine::Rect bounds() const;
    void showText(engine::Vec3 position, int align, const std::string& text, float delayCloseTime);
    void Describe(engine::Fields& fields) override;

private:
    engine::Routine CloseAfter(float seconds);

    std::array<engine::Ref<engine::SceneObject>, kSides> goFrames_;
    engine::RoutineHandle closing_;
};

}  // namespace Tavrin
