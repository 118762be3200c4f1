#pragma once

#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "base/Json.h"
#include "engine/scene/SceneObject.h"
#include "kit/tween/Ease.h"

namespace engine {
class Fields;
}

namespace kit {

// One property of one object over the time of a clip.
struct AnimatorTrack {
    BASE_NESTED_ENUM(Property, x, y, z, rotation, scale, scaleX, scaleY, alpha, active);

    void Describe(engine::Fields& fields);
    float ValueAt(float time) const;
    void Apply(engine::SceneObject& target, float value) const;

    engine::Ref<engine::SceneObject> node;  // The animator's own when unset.
    Property property = Property::x;
    Ease ease = Ease::linear;
    std::vector<engine::Vec2> keys;  // Time and value, in order of time.
};

// A call by name on the animator's object.
struct AnimatorEvent {
    void Describe(engine::Fields& fields);

    float time = 0;
    std::string method;
    base::Json argument;
};

struct AnimatorClip {
    void Describe(engine::Fields& fields);
    void ShowAt(engine::SceneObject& animated, float time) const;

    float duration = 1;
    bool loop = false;
    std::string next;
    std::string speedParameter;  // A float parameter that multiplies the speed, once it is set.
    std::vector<std::string> frames;
    std::vector<AnimatorTrack> tracks;
    std::vector<AnimatorEvent> events;
};

}  // namespace kit
