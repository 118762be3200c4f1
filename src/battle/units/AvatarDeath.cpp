// AvatarBase: the steps from death to destruction, and the fades.
#include <algorithm>

#include "battle/ai/ComponentAI.h"
#include "battle/scene/spawn/SpawnerBehaviour.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/scene/view/AvatarResAssist.h"
#include "battle/scene/view/ShadowBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/CacheManager.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/MovementAgent.h"
#include "core/Messenger.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

namespace Tavrin {
namespace {

constexpr float kFadeOutSeconds = 1;
constexpr float kUntilRemovedSeconds = 99999;

}  // namespace

bool AvatarBase::Check2AutoRelive() {
    if (reliveCount <= 0) return false;
    --reliveCount;
    return true;
}

void AvatarBase::OnDead(bool quickly) {
    quickDead_ = quickly;
    if (Check2AutoRelive()) {
        Revive();
        return;
    }

    if (spawner_) spawner_->OnAvatarDead();
    AvatarManager::GetInstance().OnAvatarDead(this);
    Messenger::Broadcast(Messenger::eEvent::avatarDead, this);

    if (quickly) {
        Recycle();
        return;
    }
    if (!killSelf_) PlayDeathSound();
    dissolved_ = false;
    engine::StartRoutine(*this, Dissolve(kFadeOutSeconds));
}

void AvatarBase::Revive() {
    if (behaviour_) {
        behaviour_->Effect2d(nullptr, "Prefab/Effect/revive", engine::kZero, "", "root", {0, 0},
                             kUntilRemovedSeconds, 1, false);
    }
    GetAIComponent()->OnRelive();
    if (behaviour_) behaviour_->PostInit();
}

void AvatarBase::PlayDeathSound() const {
    if (!owner_) return;
    if (const auto resources = owner_->GetComponentInChildren<AvatarResAssist>())
        resources->PlayDeadAudioClip();
}

void AvatarBase::KillSelf(float liveSeconds) {
    engine::StartRoutine(*this, KillAfter(liveSeconds));
}

engine::Routine AvatarBase::KillAfter(float seconds) {
    killSelf_ = true;
    if (seconds > 0) co_await engine::Seconds(seconds);
    GetAttrComponent()->SetAttr("hp", 0, eAttributeChangeType::init);
}

engine::Routine AvatarBase::Dissolve(float keepTime) {
    if (dissolved_ || !IsValid(this)) co_return;
    dissolved_ = true;
    Agent()->SetAnimEnable(false);

    // A model that draws nothing has nothing to fade; a hidden sight ring draws nothing.
    const bool drawn = std::ranges::any_of(owner_->GetComponentsInChildren<engine::MeshRenderer>(),
                                           [](const auto& renderer) { return renderer->Enabled(); });
    for (float alpha = 1; alpha >= 0 && drawn;) {
        alpha -= engine::Time::SmoothDelta() / keepTime;
        SetOpacity(alpha);
        co_await engine::EndOfFrame();
    }
    Recycle();
}

// A fade-out that begins meanwhile writes after it in each frame, so it is seen.
engine::Routine AvatarBase::onCreateEffect(float keepTime) {
    for (float alpha = 0; alpha <= 1;) {
        alpha += engine::Time::SmoothDelta() / keepTime;
        SetOpacity(alpha);
        co_await engine::EndOfFrame();
    }
}

void AvatarBase::SetOpacity(float alpha) {
    if (!owner_) return;
    for (const auto& renderer : owner_->GetComponentsInChildren<engine::MeshRenderer>()) {
        renderer->OwnMaterial().SetFloat(engine::property::kAlpha, alpha);
    }
    if (shadowBehaviour) shadowBehaviour->SetOpacity(alpha);
}

void AvatarBase::Recycle() {
    if (!IsValid(this)) return;
    // The pool hands the model to another unit, which must not start frozen or invisible.
    dissolved_ = false;
    SetOpacity(1);
    Agent()->SetAnimEnable(true);
    Agent()->SetAnimSpeed(1);

    behaviour_->ClearAvatarObject();
    // The holder is never pooled, so it goes at once, with its behaviours; the view's end runs OnDestroy.
    CacheManager::GetInstance().Despawn(owner_);
}

void AvatarBase::OnDestroy() {
    AvatarManager::GetInstance().OnAvatarDelete(this);
    components_.OnDestroy();

    position();  // Remembers where the unit last stood.
    owner_ = nullptr;
    behaviour_ = nullptr;
    viewBehaviour = nullptr;
    physicBehaviour = nullptr;
    hitNode_ = nullptr;
    titleNode_ = nullptr;

    // A master and its summons hold each other.
    summons_ = {};
    masterAvatar = nullptr;
    Expire();
}

}  // namespace Tavrin
