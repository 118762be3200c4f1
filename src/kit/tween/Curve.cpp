/*
 * Evaluates a motion's course, either through a standard easing or through cubic pieces between
 * authored keys. The two forms share one object: a null key list means the easing applies. The
 * constructor sorts the keys once and they are constant afterwards, so that evaluation can find
 * its segment by binary search.
 */
#include "kit/tween/Curve.h"

#include <algorithm>

#include "base/Json.h"
#include "engine/resources/FieldReader.h"

namespace kit {

using engine::FieldReader;

namespace {

Curve::Key ReadKey(const base::Json& json) {
    std::vector<float> numbers;
    for (const base::Json& item : FieldReader::List(json)) numbers.push_back(FieldReader::Number(item));
    if (numbers.size() == 2) return {numbers[0], numbers[1]};
    if (numbers.size() == 4) return {numbers[0], numbers[1], numbers[2], numbers[3]};
    // Reject must not return, since no key follows it.
    FieldReader::Reject(json, "[time, value] or [time, value, inTangent, outTangent]");
}

// The cubic that leaves `a` and reaches `b` at their tangents.
float Between(const Curve::Key& a, const Curve::Key& b, float time) {
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float rest = 1 - t;
    // The first term is a smooth step with flat ends, the second bends it to the tangents. From
    // (0, 0) to (2, 4) at time 0.5, t is 0.25 and the first gives 0.625; tangents of 2 add 0.375,
    // which makes the straight line's 1.
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) +
           span * t * rest * (a.outTangent * rest - b.inTangent * t);
}

}  // namespace

Curve::Curve(std::vector<Key> keys) {
    std::ranges::stable_sort(keys, {}, &Key::time);
    // An empty list leaves the pointer null, so the curve is then the linear easing.
    if (!keys.empty()) keys_ = std::make_unique<const std::vector<Key>>(std::move(keys));
}

Curve::Curve(const Curve& other)
    : ease_(other.ease_),
      keys_(other.keys_ ? std::make_unique<const std::vector<Key>>(*other.keys_) : nullptr) {}

Curve& Curve::operator=(Curve other) noexcept {
    ease_ = other.ease_;
    keys_ = std::move(other.keys_);
    return *this;
}

Curve::~Curve() = default;

Curve Curve::FromJson(const base::Json& json) {
    if (json.IsArray()) {
        std::vector<Key> keys;
        for (const base::Json& key : json.Items()) keys.push_back(ReadKey(key));
        return Curve(std::move(keys));
    }
    const std::optional<Ease> ease = base::ParseEnum<Ease>(json.Text());
    if (!ease || !base::IsEnumDefined(*ease)) FieldReader::Reject(json, "an easing's name or a list of keys");
    return *ease;
}

float Curve::Evaluate(float time) const {
    if (!keys_) return kit::Evaluate(ease_, time);
    const std::vector<Key>& keys = *keys_;
    // The key found lies strictly after the time and the one before it does not, so the span in
    // Between is above zero even where keys share a time. Such keys make a step: at that exact
    // time the last of them counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Between(*std::prev(next), *next, time);
}

}  // namespace kit
