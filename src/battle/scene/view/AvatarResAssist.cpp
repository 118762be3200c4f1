/*
 * Holds the templates and the death sound that belong to a model, and times the flash of its bow.
 * SetSFXActive sets the blade's trigger and starts a countdown, OnUpdate runs it down, and
 * PlayBowFlash then creates the flash. Updates are paused while no countdown runs, so whatever
 * sets `delayDuration_` must also resume them.
 */
#include "battle/scene/view/AvatarResAssist.h"

#include "battle/scene/view/model/SkeletonEventBehaviours.h"
#include "core/AudioMgr.h"
#include "engine/Log.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/animation/Animator.h"
#include "kit/animation/SkeletonAnimation.h"

namespace Tavrin {

ENGINE_COMPONENT(AvatarResAssist);

void AvatarResAssist::Describe(engine::Fields& fields) {
    fields.Optional("arrow", arrow);
    fields.Optional("arrow_Line", arrow_Line);
    fields.Optional("dao", dao);
    fields.Optional("sfxPrefab", sfxPrefab);
    fields.Optional("sfxParent", sfxParent);
    fields("delayTime", delayTime);
    fields.Asset("deadClip", deadClip, "sound");
}

// Answers to the same names that Describe reads, and gives null for any other.
engine::SceneObject* AvatarResAssist::FindTemplate(const std::string& fieldName) const {
    if (fieldName == "arrow") return arrow;
    if (fieldName == "arrow_Line") return arrow_Line;
    if (fieldName == "dao") return dao;
    return fieldName == "sfxPrefab" ? sfxPrefab.Get() : nullptr;
}

void AvatarResAssist::SetSFXActive(bool active) {
    if (dao) {
        if (const auto blade = dao->GetComponent<PlayAnimTriggerBySkeletonEvent>()) blade->trigger = active;
    }
    if (!sfxPrefab) return;
    // A call during a running wait is logged and starts the wait over, so the two calls yield one
    // flash.
    if (delayDuration_ > 0) engine::Log::Error("同时播放多次弓的闪光特效？");
    delayDuration_ = delayTime;
    ResumeUpdate();
}

// The wait keeps pace with the model's animation. With no wait, there is nothing to do until the next.
void AvatarResAssist::OnUpdate() {
    if (delayDuration_ <= 0) return PauseUpdate();
    const auto skeleton = GetComponent<kit::SkeletonAnimation>();
    const float timeScale = skeleton ? skeleton->timeScale : 1;
    // At a time scale of 2, a delay of 0.3 is over after 0.15 seconds; at 0 the countdown stands
    // still.
    delayDuration_ -= engine::Time::Delta() * timeScale;
    if (delayDuration_ > 0) return;
    delayDuration_ = 0;
    PlayBowFlash(timeScale);
}

void AvatarResAssist::PlayBowFlash(float timeScale) {
    // Without a parent of its own, the flash hangs on the model's object.
    const auto flash = engine::Instantiate(sfxPrefab, sfxParent ? sfxParent.Get() : &Node());
    if (!flash) return;
    flash->ResetLocalTransform();
    if (const auto animator = flash->GetComponentInChildren<kit::Animator>())
        animator->SetFloat("timeScale", timeScale);
}

void AvatarResAssist::PlayDeadAudioClip() {
    if (deadClip) AudioMgr::playSound(deadClip);
}

}  // namespace Tavrin
