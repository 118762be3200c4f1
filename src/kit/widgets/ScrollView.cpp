/*
 * Scrolls a clipped object by shifting its node and clip centre together in MoveTo, within limits
 * that ScrollRange works out afresh from the content's bounds. Press, Drag and Scroll bring in the
 * input. Once a frame OnLateUpdate does one of three things: it measures the speed of a held
 * press, follows a spring, or lets the remaining speed coast. Stop clears spring and speed
 * together, so a jump or a new glide starts from rest. In these coordinates the left end lies at
 * range.max.x and the top at range.min.y.
 */
#include "kit/widgets/ScrollView.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/render/Canvas.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/input/Pointer.h"
#include "kit/widgets/Bounds.h"

namespace kit {

using engine::Rect;
using engine::Vec2;

ENGINE_COMPONENT(ScrollView);

namespace {

constexpr float kWheelStep = 90;
constexpr float kOverdragShare = 0.4f;  // Of the pointer's movement, once past an end.
// An exponential glide only gets nearer to its target, so within this distance GlideTowards counts
// it as arrived and sets the exact position.
constexpr float kArrivedWithin = 0.25f;
constexpr float kRestingSpeed = 10;
// Rates at which a difference dies away: it falls to about a third in 1 / rate seconds.
constexpr float kVelocityTrackingRate = 25;
constexpr float kFrictionRate = 3.5f;
constexpr float kOverrunFrictionRate = 30;

constexpr float kBarThickness = 4;
constexpr float kShortestBar = 24;

// The share of a difference to remove in this frame. It makes the motion independent of the frame
// rate: at rate 12, one step of 1/30 s removes 0.33, and two steps of 1/60 s remove 0.18 each of
// what is left, which also comes to 0.33.
float ShareGone(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

Vec2 ScrollView::Range::Clamp(Vec2 position) const {
    return glm::clamp(position, min, max);
}

void ScrollView::Describe(engine::Fields& fields) {
    Panel::Describe(fields);
    fields("movement", movement);
    fields("contentPivot", contentPivot);
    fields("padding", padding);
    fields("barColor", barColor);
    fields.Optional("moreBefore", moreBefore);
    fields.Optional("moreAfter", moreAfter);
}

void ScrollView::SetScrollPosition(Vec2 position) {
    Stop();
    MoveTo(position);
}

// Content that overflows an axis on which its pivot is centred starts at its leading edge, the left or the
// top, where reading begins, rather than cut at both ends.
void ScrollView::ResetPosition() {
    const Range range = ScrollRange();
    Vec2 position = range.Clamp(PivotPosition(ContentBounds()));
    const Vec2 fraction = PivotFraction(contentPivot);
    const Vec2 leading{range.max.x, range.min.y};
    for (const int axis : {0, 1}) {
        // An axis with a single position is left alone. Centred content from -150 to 150 in a view
        // of 100 has the range -100 to 100 and a pivot position of 0; this moves x to 100, where
        // the clip covers -150 to -50.
        if (fraction[axis] == 0.5f && range.min[axis] < range.max[axis]) position[axis] = leading[axis];
    }
    SetScrollPosition(position);
}

void ScrollView::SpringTo(Vec2 position, float strength, base::Delegate<void()> onFinished) {
    // Placing the content first also sets placed_, so a glide begun before OnStart is not dropped
    // there by a reset. It must come before the spring is stored, because ResetPosition clears the
    // spring.
    if (!placed_) ResetPosition();
    Stop();
    spring_ = Spring{position, strength, std::move(onFinished)};
}

void ScrollView::Reveal(const engine::SceneObject& node) {
    SpringTo(PositionShowing(node));
    spring_->shown = &node;
}

Vec2 ScrollView::PositionShowing(const engine::SceneObject& node) const {
    const std::optional<Rect> bounds = BoundsOfTree(node);
    if (!bounds) return ScrollPosition();
    // Brings the bounds into this object's own space, the space that the clip rectangle is in.
    const Rect shown = TransformRect(engine::Inverse(Node().WorldMatrix()) * node.WorldMatrix(), *bounds);
    const Rect view = ClipRect();
    Vec2 shift{0, 0};
    for (const int axis : {0, 1}) {
        // In each axis the shift is how far the clip must move. With a view from 0 to 100 and an
        // object from 120 to 140 it is 40; an object already in view leaves it at 0.
        if (shown.Size()[axis] > view.Size()[axis]) {
            // The top, or the left end, where reading begins.
            shift[axis] = axis == 1 ? shown.Max().y - view.Max().y : shown.Min().x - view.Min().x;
        } else if (shown.Max()[axis] > view.Max()[axis]) {
            shift[axis] = shown.Max()[axis] - view.Max()[axis];
        } else if (shown.Min()[axis] < view.Min()[axis]) {
            shift[axis] = shown.Min()[axis] - view.Min()[axis];
        }
    }
    // The clip moves against the scroll position.
    return ScrollRange().Clamp(ScrollPosition() - shift);
}

Rect ScrollView::ContentBounds() const {
    const std::optional<Rect> content = BoundsOfChildren(Node());
    return content ? RectAround(content->Center(), content->Size() + 2.f * padding) : ClipRect();
}

void ScrollView::Press(bool pressed) {
    if (pressed) Stop();
    pressed_ = pressed;
    dragging_ = false;
}

void ScrollView::Drag() {
    if (!pressed_) return;
    dragging_ = true;
    // The world movement is divided by the scale to give the object's own units. A scale of 0
    // makes the result infinite or NaN, which the loop skips.
    const Vec2 wanted = Vec2(Pointer::Get().WorldDelta(Node())) / Vec2(Node().WorldScale());
    const Range range = ScrollRange();
    Vec2 position = ScrollPosition();
    for (const int axis : {0, 1}) {
        if (range.min[axis] == range.max[axis] || !std::isfinite(wanted[axis])) continue;
        // Clamp changes a position only when it is out of range. The whole step is then damped: at
        // the limit, a movement of 10 outwards gives 4.
        const bool pastEnd = range.Clamp(position + wanted)[axis] != position[axis] + wanted[axis];
        position[axis] += wanted[axis] * (pastEnd ? kOverdragShare : 1);
    }
    // Must come before MoveTo, after which the difference would be zero. It adds up, since several
    // drags may come before TrackVelocity takes the sum.
    draggedThisFrame_ += position - ScrollPosition();
    MoveTo(position);
}

void ScrollView::Scroll(float notches) {
    const Vec2 towardsStart = MovesVertically() ? Vec2(0, -1) : Vec2(1, 0);
    // Counts from the target of a running glide, so that quick notches add up: two of them go 180,
    // not 90 plus the part already covered.
    const Vec2 from = spring_ ? spring_->target : ScrollPosition();
    SpringTo(ScrollRange().Clamp(from + towardsStart * notches * kWheelStep));
}

void ScrollView::DrawOverContent(engine::Canvas& canvas) const {
    if (barColor.a == 0) return;
    const Range range = ScrollRange();
    const Rect view = ClipRect();
    for (const int axis : {0, 1}) {
        const float travel = range.max[axis] - range.min[axis];
        if (travel < 1) continue;
        const float track = view.Size()[axis];
        Vec2 size(kBarThickness);
        // The bar is to the track as the view is to the content: a track of 100 with a travel of
        // 200 gives 100 * 100 / 300, about 33.
        size[axis] = std::max(kShortestBar, track * track / (track + travel));

        Vec2 corner(view.Max().x - kBarThickness, view.y);
        // Runs from 0 at range.max to 1 at range.min. That puts the bar at the left for the left
        // end, and at the upper end of the track for the top of the content.
        const float along = engine::InverseLerp(range.max[axis], range.min[axis], ScrollPosition()[axis]);
        corner[axis] = view.Min()[axis] + along * (track - size[axis]);
        canvas.DrawRect(nullptr, Rect::FromCorners(corner, corner + size), barColor);
    }
}

void ScrollView::OnStart() {
    if (!placed_) ResetPosition();
}

void ScrollView::OnLateUpdate() {
    ShowMoreHints();
    const float seconds = engine::Time::UnscaledDelta();
    // TrackVelocity divides by the time passed, so a frame without any must stop here.
    if (seconds <= 0) return;
    // A spring started during a press waits here until the release.
    if (pressed_) {
        TrackVelocity(seconds);
    } else if (spring_) {
        FollowSpring(seconds);
    } else {
        Coast(seconds);
    }
}

// The content's left end shows at the greatest horizontal scroll position, and its top end at the least
// vertical one.
void ScrollView::ShowMoreHints() const {
    if (!moreBefore && !moreAfter) return;
    constexpr float kWithin = 1;
    const Range range = ScrollRange();
    const Vec2 at = ScrollPosition();
    const bool sideways = !MovesVertically();
    const bool before = sideways ? at.x < range.max.x - kWithin : at.y > range.min.y + kWithin;
    const bool after = sideways ? at.x > range.min.x + kWithin : at.y < range.max.y - kWithin;
    if (moreBefore) moreBefore->SetActive(before);
    if (moreAfter) moreAfter->SetActive(after);
}

void ScrollView::OnDisable() {
    // A press left on would keep OnLateUpdate from springing or coasting later. A spring is not
    // cleared here.
    Press(false);
    velocity_ = {0, 0};
}

// An axis on which the view does not move, or the content fits, has one position only.
ScrollView::Range ScrollView::ScrollRange() const {
    const Rect content = ContentBounds();
    // The limits put the content's edges on the view's. Content from x 0 to 300 in a view of 100
    // gives min 50 - 300 = -250 and max -50 - 0 = -50. Content from 0 to 60 gives -10 and -50; min
    // above max means that it fits, and both become the pivot position.
    Range range{Size() / 2.f - content.Max(), -Size() / 2.f - content.Min()};
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? MovesHorizontally() : MovesVertically())) {
            range.min[axis] = range.max[axis] = ScrollPosition()[axis];
        } else if (range.min[axis] > range.max[axis]) {
            range.min[axis] = range.max[axis] = PivotPosition(content)[axis];
        }
    }
    return range;
}

Vec2 ScrollView::PivotPosition(const Rect& content) const {
    return PointOf(RectAround({0, 0}, Size()), contentPivot) - PointOf(content, contentPivot);
}

void ScrollView::MoveTo(Vec2 position) {
    const engine::Vec3 shift(position - ScrollPosition(), 0);
    // The shift is in the object's own space and the local position in its parent's, hence the
    // scale and then the rotation. The clip centre must change along with it, because
    // ScrollPosition is read from there.
    Node().SetLocalPosition(Node().LocalPosition() + Node().LocalRotation() * (Node().LocalScale() * shift));
    SetClipCenter(-position);
    placed_ = true;
}

void ScrollView::Stop() {
    spring_.reset();
    velocity_ = draggedThisFrame_ = {0, 0};
}

void ScrollView::TrackVelocity(float seconds) {
    // Taking the sum also empties it for the next frame. A pointer held still then feeds in zeros,
    // and the speed dies away before the release.
    const Vec2 latest = std::exchange(draggedThisFrame_, Vec2(0)) / seconds;
    velocity_ = engine::Lerp(velocity_, latest, ShareGone(kVelocityTrackingRate, seconds));
}

void ScrollView::FollowSpring(float seconds) {
    // Aims again in each frame, since the object or the content may have moved.
    if (spring_->shown) spring_->target = PositionShowing(*spring_->shown);
    if (!GlideTowards(ScrollRange().Clamp(spring_->target), spring_->strength, seconds)) return;
    // The spring is taken out before its callback runs, so the callback may call SpringTo without
    // its new spring being cleared. The moved-out value lives until the call returns.
    std::exchange(spring_, std::nullopt)->onFinished();
}

void ScrollView::Coast(float seconds) {
    if (engine::Length(velocity_) < kRestingSpeed) velocity_ = {0, 0};
    const Vec2 position = ScrollPosition() + velocity_ * seconds;
    const Vec2 allowed = ScrollRange().Clamp(position);
    // Beyond an end the speed dies far sooner, so the pull back to the limit soon wins.
    velocity_ *= 1 - ShareGone(allowed == position ? kFrictionRate : kOverrunFrictionRate, seconds);
    // At rest within the range nothing moves. A position out of range goes on even at zero speed,
    // which brings the content back after an overdrag or a change of its size.
    if (allowed == ScrollPosition() && allowed == position) return;
    MoveTo(position);
    GlideTowards(allowed, kSpringStrength, seconds);
}

// True on arrival.
bool ScrollView::GlideTowards(Vec2 target, float strength, float seconds) {
    const Vec2 next = engine::Lerp(ScrollPosition(), target, ShareGone(strength, seconds));
    const bool arrived = engine::Distance(next, target) < kArrivedWithin;
    MoveTo(arrived ? target : next);
    return arrived;
}

}  // namespace kit
