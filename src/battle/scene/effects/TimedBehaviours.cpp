/*
 * Runs small timed effects on the object that carries them. Delays go through Invoke, which is
 * given the method to call, while widgets, tweens and animators are looked up at the moment of use
 * and passed over when the object has none.
 */
#include "battle/scene/effects/TimedBehaviours.h"

#include "core/util/CTools.h"
#include "engine/resources/Fields.h"
#include "kit/animation/Animator.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/widgets/Widget.h"

namespace Tavrin {

ENGINE_COMPONENT(DelayActive);
ENGINE_COMPONENT(DelayTweenAnimat);
ENGINE_COMPONENT(FxFadeOut);
ENGINE_COMPONENT(LoadPrefab);

void DelayActive::Describe(engine::Fields& fields) {
    fields("delay", delay);
}

void DelayActive::OnWake() {
    Node().SetActive(false);
    // The timer is set on an object that is already inactive, so it must keep running there.
    Invoke(&DelayActive::delayActive, delay);
}

void DelayTweenAnimat::Describe(engine::Fields& fields) {
    fields("delay", delay);
}

void DelayTweenAnimat::OnEnable() {
    // Showing the object again within the delay starts the wait afresh; without this, the earlier
    // call would still come and restart the tweens twice.
    CancelInvoke(&DelayTweenAnimat::delayActive);
    Invoke(&DelayTweenAnimat::delayActive, delay);
    if (const auto widget = GetComponent<kit::Widget>()) widget->SetEnabled(false);
}

void DelayTweenAnimat::delayActive() {
    if (const auto widget = GetComponent<kit::Widget>()) widget->SetEnabled(true);
    if (const auto alpha = GetComponent<kit::TweenAlpha>()) alpha->Restart();
    if (const auto scale = GetComponent<kit::TweenScale>()) scale->Restart();
}

void DelayTweenAnimat::OnDisabel() {
    if (const auto alpha = GetComponent<kit::TweenAlpha>()) alpha->PlayReverse();
    if (const auto scale = GetComponent<kit::TweenScale>()) scale->PlayReverse();
}

void FxFadeOut::Describe(engine::Fields& fields) {
    fields("fadeOutTime", fadeOutTime);
}

void FxFadeOut::startFadeOut() {
    if (const auto animator = GetComponent<kit::Animator>()) animator->SetEnabled(true);
    // The object goes after this time, whether or not the animation has ended.
    Invoke(&FxFadeOut::release, fadeOutTime);
}

void LoadPrefab::Describe(engine::Fields& fields) {
    fields.Asset("path", path, "template");
    fields("resetTransform", resetTransform);
    fields("resetPosition", resetPosition);
}

void LoadPrefab::OnWake() {
    const auto instance = CTools::loadPrefab(path, &Node(), resetTransform);
    if (!instance) return;
    // This comes after the loading, so it overrides the position that the template had.
    if (resetPosition) instance->SetLocalPosition(engine::kZero);
    instance->SetActive(true);
}

}  // namespace Tavrin
