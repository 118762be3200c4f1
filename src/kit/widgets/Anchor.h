#pragma once

#include "engine/scene/Behaviour.h"
#include "kit/widgets/Pivot.h"

namespace kit {

// Keeps its object at a point of a frame, or stretches its widget over that frame. The frame is the target's
// rectangle; with no target, that of the nearest widget or clipping panel above; with none, the screen.
class Anchor : public engine::Behaviour {
public:
    BASE_NESTED_ENUM(Stretch, none, horizontal, vertical, both);

    // Runs by itself every frame.
    void Apply();

    void Describe(engine::Fields& fields) override;

    Pivot side = Pivot::center;
    engine::Vec2 offset{0, 0};
    Stretch stretch = Stretch::none;
    engine::Vec2 margin{0, 0};  // Left free at both ends of a stretched axis; negative overhangs.
    bool screen = false;        // Takes the screen whatever is above.
    engine::Ref<engine::SceneObject> target;

protected:
    void OnEnable() override { Apply(); }
    void OnLateUpdate() override { Apply(); }

private:
    std::optional<engine::Rect> FrameInParent() const;
};

}  // namespace kit
