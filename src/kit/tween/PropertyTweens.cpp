/*
 * Applies a tween's progress to one property of its object: alpha, colour, position, scale or
 * rotation. Tween does the timing and calls Apply with the curve's value, and each class here
 * blends its own two ends and writes the result. Each Describe adds its fields to those of the
 * base.
 */
#include "kit/tween/PropertyTweens.h"

#include "engine/resources/Fields.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Widget.h"

namespace kit {

ENGINE_COMPONENT(TweenAlpha);
ENGINE_COMPONENT(TweenColor);
ENGINE_COMPONENT(TweenPosition);
ENGINE_COMPONENT(TweenScale);
ENGINE_COMPONENT(TweenRotation);

namespace {

// Unlike Lerp, it lets a curve overshoot.
template <class Value>
Value Blend(Value from, Value to, float blend) {
    // From 0 to 10, a blend of 1.1 gives 11.
    return from * (1 - blend) + to * blend;
}

}  // namespace

void TweenAlpha::Describe(engine::Fields& fields) {
    Tween::Describe(fields);
    fields("from", from);
    fields("to", to);
}

void TweenAlpha::Apply(float blend) {
    const float alpha = Blend(from, to, blend);
    // Looked up at every step, so a panel added while the fade runs takes over from the widget.
    if (Widget* widget = GetComponent<Widget>(); widget && !GetComponent<Panel>()) {
        widget->SetAlpha(alpha);
    } else {
        Node().GetOrAddComponent<Panel>()->SetAlpha(alpha);
    }
}

void TweenColor::Describe(engine::Fields& fields) {
    Tween::Describe(fields);
    fields("from", from);
    fields("to", to);
}

void TweenColor::Apply(float blend) {
    // Lerp keeps the colour between its two ends even when the curve overshoots. Without a widget
    // nothing happens.
    if (Widget* widget = GetComponent<Widget>()) widget->SetColor(engine::Lerp(from, to, blend));
}

void TweenPosition::Describe(engine::Fields& fields) {
    Tween::Describe(fields);
    fields("from", from);
    fields("to", to);
    fields("worldSpace", worldSpace);
}

void TweenPosition::Apply(float blend) {
    if (worldSpace) {
        Node().SetPosition(Blend(from, to, blend));
    } else {
        Node().SetLocalPosition(Blend(from, to, blend));
    }
}

void TweenScale::Describe(engine::Fields& fields) {
    Tween::Describe(fields);
    fields("from", from);
    fields("to", to);
}

void TweenScale::Apply(float blend) {
    Node().SetLocalScale(Blend(from, to, blend));
}

engine::Ref<TweenRotation> TweenRotation::Begin(engine::SceneObject& node, float duration,
                                                engine::Quat goal) {
    const engine::Ref<TweenRotation> tween = node.GetOrAddComponent<TweenRotation>();
    tween->from = node.LocalEulerAngles();
    for (const int axis : {0, 1, 2}) {
        // The goal is put as the start plus the shortest difference, so it may leave the range 0
        // to 360. From 350 to a goal of 10 the difference is 20 and the end 370; an end of 10
        // would turn back through 340 degrees.
        tween->to[axis] = tween->from[axis] + engine::DeltaAngle(tween->from[axis], goal.EulerAngles()[axis]);
    }
    tween->duration = duration;
    // A tween that was already there may have looped. Its delay, curve and other settings stay as
    // they were.
    tween->loop = Loop::once;
    // Has to come after the angles are set, because it shows the start at once.
    tween->Restart();
    return tween;
}

void TweenRotation::Describe(engine::Fields& fields) {
    Tween::Describe(fields);
    fields("from", from);
    fields("to", to);
}

void TweenRotation::Apply(float blend) {
    // Angles go in unwrapped, which lets a turn pass 360 or cover several rounds.
    Node().SetLocalEulerAngles(Blend(from, to, blend));
}

}  // namespace kit
