/*
 * Keeps a value from 0 to 1 and shows it as a sprite's fill, with an optional thumb at the filled
 * edge. Slider runs the same mapping backwards: it projects the pointer onto the track and passes
 * the result to SetValue, the one place that limits, shows and announces a value.
 */
#include "kit/widgets/ProgressBar.h"

#include <cmath>

#include "engine/resources/Fields.h"
#include "kit/input/Pointer.h"
#include "kit/widgets/Sprite.h"

namespace kit {

using engine::Vec2;

ENGINE_COMPONENT(ProgressBar);
ENGINE_COMPONENT(Slider);

namespace {

// The line that the filled edge travels along, in the sprite's own space.
struct Track {
    Vec2 empty;
    Vec2 full;
};

Track TrackOf(const Sprite& sprite) {
    const auto between = [rect = sprite.LocalRect()](Pivot empty, Pivot full) {
        return Track{PointOf(rect, empty), PointOf(rect, full)};
    };
    switch (sprite.fill) {
        case Fill::left: return between(Pivot::right, Pivot::left);
        case Fill::up: return between(Pivot::bottom, Pivot::top);
        case Fill::down: return between(Pivot::top, Pivot::bottom);
        // Radial fills end up here too, so their thumb moves from left to right.
        default: return between(Pivot::left, Pivot::right);
    }
}

// The sprite's point as the thumb's parent sees it. Unlike a trip through the world, this holds at scale 0.
Vec2 InParentOf(const Sprite& sprite, Vec2 point) {
    // Rotation is left out, and the result fits the thumb only if both objects have the same
    // parent.
    return Vec2(sprite.Node().LocalPosition() + sprite.Node().LocalScale() * engine::Vec3(point, 0));
}

}  // namespace

void ProgressBar::Describe(engine::Fields& fields) {
    fields("value", value_);
    fields("change", change);
    fields("Foreground", foreground_);
    fields.Optional("Thumb", thumb_);
}

void ProgressBar::SetValue(float value) {
    const float before = value_;
    // Written so that a NaN fails the comparison and becomes 0.
    value_ = value > 0 ? std::min(value, 1.f) : 0;
    // Comes before the test for a change, so setting the same value again still refreshes the
    // picture but calls no listener.
    ShowValue();
    if (value_ == before) return;
    change();
    onChange(value_);
}

void ProgressBar::ShowValue() {
    if (!foreground_) return;
    foreground_->SetFillAmount(value_);
    if (!thumb_) return;
    const Track track = TrackOf(*foreground_);
    thumb_->SetLocalPosition({InParentOf(*foreground_, engine::Lerp(track.empty, track.full, value_)), 0});
}

void Slider::Describe(engine::Fields& fields) {
    ProgressBar::Describe(fields);
    fields("steps", steps);
}

void Slider::OnPress(bool pressed) {
    if (pressed) FollowPointer();
}

void Slider::FollowPointer() {
    const Track track = TrackOf(*Foreground());
    const Vec2 point(Foreground()->Node().InverseTransformPoint(Pointer::Get().WorldPosition(Node())));
    // The track is upright or level, so its ends differ along one axis, and the pointer's offset
    // along the other is ignored.
    const int axis = track.empty.x != track.full.x ? 0 : 1;
    const float value = engine::InverseLerp(track.empty[axis], track.full[axis], point[axis]);
    // With 4 steps, 0.6 becomes 2.4, rounds to 2 and gives 0.5. A pointer beyond the ends is
    // brought back into range by SetValue.
    SetValue(steps > 0 ? std::round(value * steps) / steps : value);
}

}  // namespace kit
