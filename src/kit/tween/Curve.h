#pragma once

#include <vector>

#include "kit/tween/Ease.h"

namespace base {
class Json;
}

namespace kit {

// The course of a motion: a standard easing, or a smooth line through authored keys.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;  // The slopes just before and just after the key.
        float outTangent = 0;
    };

    Curve(Ease ease = Ease::linear) : ease_(ease) {}
    explicit Curve(std::vector<Key> keys);

    // From an easing's name, or a list of [time, value] or [time, value, inTangent, outTangent].
    static Curve FromJson(const base::Json& json);

    // Holds the first and last value outside the keys.
    float Evaluate(float time) const;

private:
    Ease ease_ = Ease::linear;
    std::vector<Key> keys_;
};

}  // namespace kit
