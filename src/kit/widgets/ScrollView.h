#pragma once

#include "base/Delegate.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Pivot.h"

namespace kit {

// A clipping panel whose content the player drags or wheels, with momentum and a spring at the ends. Drags on
// anything inside it reach it by themselves, unless that object takes drags of its own.
//
// Scrolling moves the object one way and its clip the other, so the view stays put on the screen. The scroll
// position is how far the object has moved: at (0, 0) the content's origin is in the middle of the view.
class ScrollView : public Panel {
public:
    BASE_NESTED_ENUM(Movement, vertical, horizontal, both);

    bool MovesHorizontally() const { return movement != Movement::vertical; }
    bool MovesVertically() const { return movement != Movement::horizontal; }

    engine::Vec2 ScrollPosition() const { return -ClipCenter(); }
    // Jumps there and stops.
    void SetScrollPosition(engine::Vec2 position);
    // Jumps to where the content's pivot meets the view's; content that overflows a centred pivot starts at
    // the left or the top.
    void ResetPosition();
    // Glides as near to a scroll position as the content allows. A press cancels the glide and its callback.
    void SpringTo(engine::Vec2 position, float strength = kSpringStrength,
                  base::Delegate<void()> onFinished = {});
    // Glides the least way that brings the widgets of an object inside into view, or their top or left end
    // when they are larger than the view. It follows the object while the glide lasts, so that a layout that
    // settles after the call is followed too.
    void Reveal(const engine::SceneObject& node);

    // Around the active widgets inside, and the padding, in the object's own space.
    engine::Rect ContentBounds() const;
    bool IsDragging() const { return dragging_; }

    // For objects that take their own drags and pass some on. Drag follows the current pointer.
    void Press(bool pressed);
    void Drag();
    void Scroll(float notches);

    void DrawOverContent(engine::Canvas& canvas) const override;
    void Describe(engine::Fields& fields) override;

    static constexpr float kSpringStrength = 12;

    Movement movement = Movement::vertical;
    Pivot contentPivot = Pivot::topLeft;  // Where the content starts, and where it rests when it fits.
    engine::Vec2 padding{0, 0};
    engine::Color barColor =
        engine::Color::FromBytes(140, 110, 70, 150);  // Of the line that shows the position.
    // Shown while more of the content lies beyond the view's left or top edge, and its right or bottom edge.
    // They belong outside the view, which moves its own object.
    engine::Ref<engine::SceneObject> moreBefore;
    engine::Ref<engine::SceneObject> moreAfter;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Range {
        engine::Vec2 Clamp(engine::Vec2 position) const;

        engine::Vec2 min;
        engine::Vec2 max;
    };

    struct Spring {
        engine::Vec2 target;
        float strength;
        base::Delegate<void()> onFinished;
        engine::Ref<const engine::SceneObject> shown;  // What the target keeps in view, if anything.
    };

    Range ScrollRange() const;
    engine::Vec2 PivotPosition(const engine::Rect& content) const;
    engine::Vec2 PositionShowing(const engine::SceneObject& node) const;
    void MoveTo(engine::Vec2 position);
    void ShowMoreHints() const;
    void Stop();
    void TrackVelocity(float seconds);
    void FollowSpring(float seconds);
    void Coast(float seconds);
    bool GlideTowards(engine::Vec2 target, float strength, float seconds);

    std::optional<Spring> spring_;
    engine::Vec2 velocity_{0, 0};
    engine::Vec2 draggedThisFrame_{0, 0};
    bool pressed_ = false;
    bool dragging_ = false;
    bool placed_ = false;
};

}  // namespace kit
