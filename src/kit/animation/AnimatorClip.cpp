/*
 * Turns a moment of a clip into what is seen: ShowAt picks a sprite frame and writes each track's
 * value into its object. Nothing is remembered between calls, so a track's value depends on the
 * time alone and playback can restart or wrap at will. The Describe methods tie the fields to
 * their names in the data.
 */
#include "kit/animation/AnimatorClip.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Widget.h"

namespace kit {

using engine::Vec3;

void AnimatorTrack::Describe(engine::Fields& fields) {
    fields.Optional("node", node);
    fields("property", property);
    fields("ease", ease);
    fields("keys", keys);
}

// Needs at least one key, which ShowAt checks. Before the first key and after the last, that key's
// value holds. With linear ease and keys (0, 10) and (2, 20), time 0.5 is a quarter of the way and
// gives 12.5. Of two keys at the same time the later counts, which makes a jump.
float AnimatorTrack::ValueAt(float time) const {
    const auto next = std::ranges::find_if(keys, [time](engine::Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return next->y;
    const engine::Vec2 last = *std::prev(next);
    if (next == keys.end() || property == Property::active) return last.y;
    return last.y + (next->y - last.y) * Evaluate(ease, engine::InverseLerp(last.x, next->x, time));
}

void AnimatorTrack::Apply(engine::SceneObject& target, float value) const {
    // Read afresh for each track, so that an x track and a y track on one object keep each other's
    // result.
    const Vec3 position = target.LocalPosition();
    const Vec3 scale = target.LocalScale();
    switch (property) {
        case Property::x: return target.SetLocalPosition({value, position.y, position.z});
        case Property::y: return target.SetLocalPosition({position.x, value, position.z});
        case Property::z: return target.SetLocalPosition({position.x, position.y, value});
        case Property::rotation: return target.SetLocalEulerAngles({0, 0, value});
        case Property::scale: return target.SetLocalScale({value, value, scale.z});
        case Property::scaleX: return target.SetLocalScale({value, scale.y, scale.z});
        case Property::scaleY: return target.SetLocalScale({scale.x, value, scale.z});
        case Property::active: return target.SetActive(value != 0);
        case Property::alpha:
            if (const auto sprite = target.GetComponent<engine::SpriteRenderer>()) sprite->color.a = value;
            if (const auto widget = target.GetComponent<Widget>()) widget->SetAlpha(value);
    }
}

void AnimatorEvent::Describe(engine::Fields& fields) {
    fields("time", time);
    fields("method", method);
    fields("argument", argument);
}

void AnimatorClip::Describe(engine::Fields& fields) {
    fields("duration", duration);
    fields("loop", loop);
    fields("next", next);
    fields("speedParameter", speedParameter);
    fields.Asset("frames", frames, "sprite");
    fields("tracks", tracks);
    fields("events", events);
}

void AnimatorClip::ShowAt(engine::SceneObject& animated, float time) const {
    if (const auto sprite = frames.empty() ? nullptr : animated.GetComponent<engine::SpriteRenderer>()) {
        // Four frames over a duration of 1 give index 2 at time 0.6. At the very end the index
        // would be 4, so it is held to 3.
        const auto frame = static_cast<size_t>(engine::InverseLerp(0, duration, time) * frames.size());
        sprite->sprite = frames[std::min(frame, frames.size() - 1)];
    }
    for (const AnimatorTrack& track : tracks) {
        if (!track.keys.empty()) track.Apply(track.node ? *track.node : animated, track.ValueAt(time));
    }
}

}  // namespace kit
