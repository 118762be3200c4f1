/*
 * Init collects the animators and particle systems under the object once, and SetAvatar binds the
 * effect to a unit. PlayOnce and PlayLoop both lead through Start and Play to StartParticles,
 * which waits for DelaySeconds in the game and runs at once in a preview. From then on
 * OnLateUpdate replays a loop whose particles have died, while DoTick steps a preview by real
 * time. destroyed_ lets each use be removed only once and is cleared when the effect is used
 * again.
 */
#include "battle/scene/effects/EffectBehaviour.h"

#include <algorithm>

#include "base/Text.h"
#include "battle/scene/effects/ParticleSystemAssist.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/CacheManager.h"
#include "battle/units/components/MovementAgent.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/animation/Animator.h"
#include "kit/particles/ParticleSystem.h"

namespace Tavrin {

ENGINE_COMPONENT(EffectBehaviour);

void EffectBehaviour::Describe(engine::Fields& fields) {
    fields("bLoop", bLoop);
    fields("bEnable", bEnable);
    fields.Optional("Anim", Anim);
    fields("AnimName", AnimName);
    fields("SocketName", SocketName);
    fields("DelaySeconds", DelaySeconds);
    fields("RotWithParent", RotWithParent);
    fields("Standalone", Standalone);
    fields("LiveTime", LiveTime);
    fields("Scale", Scale);
    // An effect's clips may be copies of a unit's, with its events.
    for (const char* event : {"Hit", "End", "Shake"})
        fields.Method(event, this, &EffectBehaviour::IgnoreEvent);
}

void EffectBehaviour::Init() {
    // Both OnWake and Start come here, and only the first call gets through. A second pass would
    // take an already scaled size for InitScale_.
    if (std::exchange(bInit_, true)) return;
    if (Avatar_ && Avatar_->GetMoveAgent()) Anim = Avatar_->GetMoveAgent()->Anim();
    if (!Anim) Anim = GetComponent<kit::Animator>();
    Anims_ = Node().GetComponentsInChildren<kit::Animator>();
    // Left in the list, Anim would be told to play "anim" over AnimName when the particles start.
    std::erase_if(Anims_, [this](const auto& animator) { return animator.Get() == Anim.Get(); });

    Particles_ = Node().GetComponentsInChildren<kit::ParticleSystem>();
    ParticlesAssist_ = ParticleSystemAssist::AllUnder(Node());
    InitScale_ = Node().LocalScale();
    DoScale(1, false);
}

void EffectBehaviour::SetUsefulSocket(const std::string& text) {
    // An empty text keeps the names set before. With several names SocketName stays as it is until
    // FindSocket finds one of them.
    if (text.empty()) return;
    sockets_ = base::Split(text, ',');
    if (sockets_.size() == 1) SocketName = text;
}

void EffectBehaviour::SetAvatar(AvatarBehaviour* avatar, engine::Vec3 pos, engine::Quat rot, float fScale) {
    // Cleared first, because WaitToDestroy does nothing while destroyed_ is set.
    destroyed_ = false;
    WaitToDestroy();
    InitPos_ = pos;
    InitRot_ = rot;
    Avatar_ = avatar;
    ResetBandin();
    // Comes after ResetBandin, which decides the parent: only an effect that now hangs below the
    // unit inherits its scale.
    if (avatar) DoScale(fScale, Node().IsWithin(&avatar->Node()));
}

void EffectBehaviour::ResetBandin() {
    const auto model = Avatar_ ? Avatar_->GetActiveAvatarObject() : nullptr;
    if (!model) return DebugManager::LogError("no activity avatar object.");
    const auto socket = FindSocket(*model);
    if (!socket && Standalone) return PlaceBeside(Avatar_->Node());

    // With no socket found, the effect hangs on the unit's own node, and InitPos_ is an offset
    // from there.
    Node().SetParent(socket ? socket.Get() : &Avatar_->Node(), engine::Keep::Local);
    Node().SetLocalPosition(InitPos_);
    Node().SetLocalRotation(InitRot_);
}

engine::Ref<engine::SceneObject> EffectBehaviour::FindSocket(engine::SceneObject& model) {
    // For "a,b,c" this asks for c, then b, and then for the present SocketName. A name that is
    // found is stored, so it also becomes the fallback of a later search.
    for (int i = static_cast<int>(sockets_.size()) - 1; i > 0; --i) {
        if (const auto socket = Utility::SearchHierarchyForBone(&model, sockets_[i])) {
            SocketName = sockets_[i];
            return socket;
        }
    }
    return Utility::SearchSubObject(&model, SocketName);
}

void EffectBehaviour::PlaceBeside(const engine::SceneObject& unit) {
    // The bullet root is emptied when the level ends.
    if (!Node().Parent()) Node().SetParent(AvatarManager::GetInstance().BulletRoot);
    // InitPos_ is given in the unit's axes, so it is turned with the unit before it is added. Of
    // the unit's rotation only the heading is taken over; the effect keeps its own tilt.
    Node().SetLocalPosition(unit.Position() + unit.Rotation() * InitPos_);
    const engine::Vec3 angles = Node().EulerAngles();
    Node().SetEulerAngles({angles.x, unit.EulerAngles().y, angles.z});
}

void EffectBehaviour::DoScale(float fScale, bool scaleTransform) {
    // With fScale 2, Scale 1.5 and a base scale of 4, the node gets 2 / 4 * 1.5 = 0.75 of
    // InitScale_. The unit's 4 brings that back to 3, the same factor the particles get. A base of
    // 0 cannot be divided out, so the node's scale is then left alone.
    const float inherited = scaleTransform && Avatar_ ? Avatar_->avatarScaleBase() : 1;
    if (inherited != 0) Node().SetLocalScale(fScale / inherited * Scale * InitScale_);
    for (const auto& assist : ParticlesAssist_) Utility::ScaleParticle(assist, Scale * fScale);
}

void EffectBehaviour::PlayOnce(bool bEditMode) {
    destroyed_ = false;
    WaitToDestroy();
    Start(bEditMode, false);
}

void EffectBehaviour::PlayLoop(bool bEditMode) {
    // Starts no live time, unlike PlayOnce. A timer that is already running, such as the one from
    // SetAvatar, still ends the loop.
    Start(bEditMode, true);
}

void EffectBehaviour::Start(bool bEditMode, bool loop) {
    EditMode_ = bEditMode;
    Init();
    // A disabled effect plays nothing, but the live time that PlayOnce has begun still removes it.
    if (!bEnable) return;
    bLoop = loop;
    Play();
}

void EffectBehaviour::Play() {
    if (Anim && !AnimName.empty()) Anim->Play(AnimName);
    if (EditMode_) return StartParticles();
    pendingStart_ = StartRoutine(StartParticlesLater());
}

engine::Routine EffectBehaviour::StartParticlesLater() {
    co_await engine::Seconds(DelaySeconds);
    StartParticles();
}

void EffectBehaviour::StartParticles() {
    fStartTime_ = lastTime_ = engine::Time::RealNow();
    for (const auto& system : Particles_) {
        if (!system) continue;
        system->Clear();
        system->Play();
        // The longest lifetime becomes the period of a looping preview: systems with 1.5 and 3
        // give 3, and DoTick restarts them once more than 3 seconds have passed.
        fDurTime_ = std::max(fDurTime_, system->startLifetime);
    }
    for (const auto& animator : Anims_) {
        if (animator) animator->Play("anim");
    }
}

bool EffectBehaviour::IsAlive() const {
    return std::ranges::any_of(Particles_, [](const auto& system) { return system && system->IsAlive(); });
}

void EffectBehaviour::OnLateUpdate() {
    // Each frame of the delay would otherwise ask for one more replay.
    if (bLoop && !IsAlive() && !pendingStart_.IsRunning()) Play();
    // InitRot_ is written as a world rotation every frame, which cancels any turn inherited from
    // the unit.
    if (!Standalone && !RotWithParent) Node().SetRotation(InitRot_);
}

void EffectBehaviour::WaitToDestroy() {
    // A running timer is kept, not extended: with LiveTime 2, a PlayOnce one second after
    // SetAvatar still leaves only one second.
    if (destroyed_ || LiveTime <= 0 || IsInvoking(&EffectBehaviour::DoDestroy)) return;
    Invoke(&EffectBehaviour::DoDestroy, LiveTime);
}

void EffectBehaviour::DoDestroy() {
    if (IsDestroyed() || std::exchange(destroyed_, true)) return;
    // The object may be used again, so it must not keep the sockets of this use, nor a timer that
    // would cut the next one short.
    sockets_.clear();
    CancelInvoke(&EffectBehaviour::DoDestroy);
    CacheManager::GetInstance().Despawn(&Node());
}

void EffectBehaviour::DoTick() {
    if (!EditMode_) return;
    const float now = engine::Time::RealNow();
    for (const auto& system : Particles_) {
        if (system) system->Simulate(now - lastTime_, false);
    }
    lastTime_ = now;
    if (bLoop && now - fStartTime_ > fDurTime_) StartParticles();
}

void EffectBehaviour::LostSelect() {
    // Only a running preview is stopped, so the call does not clear particles that play in the
    // game.
    if (!std::exchange(EditMode_, false)) return;
    for (const auto& system : Particles_) {
        if (!system) continue;
        system->Stop();
        system->Clear();
    }
}

}  // namespace Tavrin
