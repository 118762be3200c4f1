#pragma once

#include <memory>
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
    Curve(const Curve& other);
    Curve(Curve&&) noexcept = default;
    Curve& operator=(Curve other) noexcept;
    ~Curve();

    // From an easing's name, or a list of [time, value] or [time, value, inTangent, outTangent].
    static Curve FromJson(const base::Json& json);

    // Holds the first and last value outside the keys.
    float Evaluate(float time) const;

private:
    Ease ease_ = Ease::linear;
    // Apart, so that a curve is small in the tweens that hold one; none for an easing.
    std::unique_ptr<const std::vector<Key>> keys_;
};

}  // namespace kit
