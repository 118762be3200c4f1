/*
 * Camera animations share one list, which the battle camera reads through GetTotalDelta and
 * IsLookAtTarget. Do puts an animation on it and starts it: a move runs through MoveTo and
 * MoveBack, a shake through the ShakeCamera routine. Both write their offset to their own object's
 * position and end in OnCompelete, which takes them off the list. For a move, Do saves the main
 * camera's rotation and field of view, and OnCompelete puts them back, so the two belong together.
 */
#include "battle/scene/camera/CameraAnimationBehaviour.h"

#include <algorithm>
#include <cmath>

#include "base/FirstUse.h"
#include "battle/scene/camera/CameraBehaviour.h"
#include "battle/units/AvatarManager.h"
#include "core/util/Utility.h"
#include "engine/render/Camera.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/animation/Animator.h"
#include "kit/tween/Motion.h"

namespace Tavrin {
namespace {

using AnimationRef = engine::Ref<CameraAnimationBehaviour>;

constexpr float kYawFromBehind = 180;

struct Shared {
    std::vector<AnimationRef> CameraAnimationList;
    AnimationRef ShakeHit;
};

// In the order of their starts.
std::vector<AnimationRef>& Running() {
    std::vector<AnimationRef>& list = base::FirstUse<Shared>().CameraAnimationList;
    // Drops references whose object is gone, so callers can dereference the rest. As this may
    // change the list, a loop over it must not call anything that calls Running again.
    std::erase_if(list, [](const AnimationRef& animation) { return !animation; });
    return list;
}

void Unlist(const CameraAnimationBehaviour* animation) {
    std::erase_if(Running(), [animation](const AnimationRef& listed) { return listed.Get() == animation; });
}

}  // namespace

ENGINE_COMPONENT(CameraAnimationBehaviour);

void CameraAnimationBehaviour::Describe(engine::Fields& fields) {
    fields("DeltaPosition", DeltaPosition);
    fields("LookAtTarget", LookAtTarget);
    fields("FOV", FOV);
    fields("AnimName", AnimName);
    fields.Optional("Player", Player);
    fields("EffectAllPlayer", EffectAllPlayer);
    fields("AutoStart", AutoStart);
    fields("Shake", Shake);
    fields("ShakeCount", ShakeCount);
    fields("ShakeTime", ShakeTime);
    fields("ShakeDelay", ShakeDelay);
    fields("MoveToEaseType", MoveToEaseType);
    fields("MoveBackEaseType", MoveBackEaseType);
    fields("MoveToTime", MoveToTime);
    fields("MoveBackTime", MoveBackTime);
    fields("MoveToDelay", MoveToDelay);
    fields("MoveBackDelay", MoveBackDelay);
}

AnimationRef CameraAnimationBehaviour::ShakeHit() {
    return base::FirstUse<Shared>().ShakeHit;
}

bool CameraAnimationBehaviour::AnyRunning() {
    return !Running().empty();
}

engine::Vec3 CameraAnimationBehaviour::GetTotalDelta() {
    engine::Vec3 total = engine::kZero;
    for (const AnimationRef& animation : Running()) total += animation->GetDelta();
    return total;
}

bool CameraAnimationBehaviour::IsLookAtTarget() {
    return std::ranges::any_of(Running(),
                               [](const AnimationRef& animation) { return animation->LookAtTarget; });
}

// Ends because OnCompelete takes its animation off the list; the front is fetched anew on each
// pass.
void CameraAnimationBehaviour::ClearAnimations() {
    while (AnyRunning()) Running().front()->OnCompelete();
}

void CameraAnimationBehaviour::OnStart() {
    // Stands before the check below, so even an animation that is about to be destroyed asks for
    // the hit shake.
    if (!ShakeHit()) LoadShakeHit();
    if (!EffectAllPlayer && !IsLocalPlayer_) return engine::DestroyImmediate(&Node());
    if (AutoStart) Do();
}

void CameraAnimationBehaviour::LoadShakeHit() {
    const auto adopt = [](engine::SceneObject* object) {
        if (!object) return;
        // Several animations may have asked for it in one frame.
        const auto shake = object->GetComponent<CameraAnimationBehaviour>();
        if (!shake || ShakeHit()) return engine::DestroyImmediate(object);
        // Has to be set before the shake's own OnStart, which destroys an animation that is
        // neither local nor for all players.
        shake->SetLocalPlayer(true);
        base::FirstUse<Shared>().ShakeHit = shake;
    };
    Utility::InstantiateAsync(adopt, std::string(Utility::sPrefabsPath) + "CameraAnim/Shake/Shake/Shake_Hit",
                              engine::kZero, {});
}

void CameraAnimationBehaviour::Play(const std::string& path) {
    const auto place = [](engine::SceneObject* animation) {
        if (!animation) return;
        animation->SetParent(AvatarManager::GetInstance().ShakeRoot);
        // Follows the change of parent, so that the delta starts at zero wherever the root stands.
        animation->SetPosition(engine::kZero);
    };
    Utility::InstantiateAsync(place, path, engine::kZero, {});
}

void CameraAnimationBehaviour::Do() {
    if (Player && !AnimName.empty()) {
        if (const auto animator = Player->GetComponent<kit::Animator>()) animator->Play(AnimName);
        return;
    }

    // A restarted move must leave the list first, or the search below would find it and complete
    // it, destroying its own object.
    Unlist(this);
    if (!Shake) {
        const auto& running = Running();
        const auto move =
            std::ranges::find_if(running, [](const AnimationRef& other) { return !other->Shake; });
        // Comes before the camera is read: completing the old move restores the view, so the new
        // one saves the resting values. If a move that began at a field of view of 60 is cut off
        // at 45, 60 is saved.
        if (move != running.end()) (*move)->OnCompelete();
    }
    Running().emplace_back(this);
    if (const auto camera = engine::Camera::Main()) {
        InitRot_ = camera->Node().Rotation();
        InitFOV_ = camera->fieldOfView;
    }
    Node().SetPosition(engine::kZero);

    if (!Shake) return MoveTo();
    // Two routines would otherwise write the same position. The flag is raised before the new
    // routine starts, because its loop runs only while the flag is set.
    shake_.Stop();
    IsShakeActive = true;
    shake_ = StartRoutine(ShakeCamera());
}

void CameraAnimationBehaviour::MoveTo() {
    using Self = CameraAnimationBehaviour;
    kit::Motion::Value(Node(), InitFOV_, FOV, MoveToTime, {this, &Self::ChangeFOV})
        .Delayed(MoveToDelay)
        .Eased(MoveToEaseType);
    // The field of view changes alongside with the same delay and time, but only the end of this
    // motion leads on to MoveBack.
    kit::Motion::MoveTo(Node(), DeltaPosition, MoveToTime)
        .Delayed(MoveToDelay)
        .Eased(MoveToEaseType)
        .OnComplete({this, &Self::MoveBack});
}

void CameraAnimationBehaviour::MoveBack() {
    using Self = CameraAnimationBehaviour;
    kit::Motion::Value(Node(), FOV, InitFOV_, MoveBackTime, {this, &Self::ChangeFOV})
        .Delayed(MoveBackDelay)
        .Eased(MoveBackEaseType);
    kit::Motion::MoveTo(Node(), engine::kZero, MoveBackTime)
        .Delayed(MoveBackDelay)
        .Eased(MoveBackEaseType)
        .OnComplete({this, &Self::OnCompelete});
}

void CameraAnimationBehaviour::ChangeFOV(float newValue) {
    if (const auto camera = engine::Camera::Main()) camera->fieldOfView = newValue;
}

void CameraAnimationBehaviour::OnCompelete() {
    Unlist(this);
    Node().SetPosition(engine::kZero);
    if (const auto camera = engine::Camera::Main(); camera && !Shake) {
        camera->Node().SetRotation(InitRot_);
        camera->fieldOfView = InitFOV_;
    }

    // Destroying the hit shake would empty the shared reference, and the next animation to start
    // would load it again.
    if (ShakeHit().Get() == this) {
        Node().SetActive(false);
    } else {
        engine::DestroyImmediate(&Node());
    }
}

engine::Routine CameraAnimationBehaviour::ShakeCamera() {
    if (ShakeDelay > 0) co_await engine::Seconds(ShakeDelay);
    const CameraBehaviour* camera = CameraBehaviour::instance();
    // With no camera or no swings the loop is skipped and the routine goes straight to
    // OnCompelete; the period is then not used.
    if (!camera || ShakeCount <= 0) IsShakeActive = false;

    const float period = ShakeTime / ShakeCount;
    const engine::Vec3 origin = Node().Position();
    // Only the first swing is turned with the camera.
    const float yaw = camera ? camera->CameraDataCurrent().YDegree - kYawFromBehind : 0;
    engine::Vec3 amplitude = engine::Quat::Euler(0, yaw, 0) * DeltaPosition;
    int swing = 1;

    for (float elapsed = 0, inPeriod = 0; elapsed < ShakeTime && IsShakeActive;) {
        elapsed += engine::Time::Delta();
        inPeriod += engine::Time::Delta();
        Node().SetPosition(origin + amplitude * std::sin(inPeriod * 2 * engine::kPi / period));
        if (inPeriod > period) {
            // Each period is one full sine swing, weaker than the last. With a ShakeCount of 10
            // and a ShakeTime of 2, a period lasts 0.2 seconds; the second swing has 9/11 of
            // DeltaPosition, the third 8/11.
            amplitude = engine::Lerp(DeltaPosition, engine::kZero, ++swing / (ShakeCount + 1.0f));
            inPeriod = 0;
        }
        co_await engine::NextFrame();
    }
    IsShakeActive = false;
    // Stays last, since it may destroy this object.
    OnCompelete();
}

}  // namespace Tavrin
