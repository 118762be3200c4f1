#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/scene/Behaviour.h"
#include "kit/tween/Ease.h"

namespace Tavrin {

// A move or a shake of the battle camera. It moves only its own object; the camera adds the positions of all
// running animations to its placement.
class CameraAnimationBehaviour : public engine::Behaviour {
public:
    // The shake for a hero's hits, hidden while idle. The first camera animation to start asks for it, and
    // it arrives in a later frame, plays once and then waits hidden.
    static engine::Ref<CameraAnimationBehaviour> ShakeHit();
    // Brings in a camera animation template, which starts itself, under the root of camera shakes.
    static void Play(const std::string& path);
    static bool AnyRunning();
    static engine::Vec3 GetTotalDelta();
    static bool IsLookAtTarget();
    static void ClearAnimations();

    // A move completes the move that is running; shakes add up.
    void Do();
    // Puts the camera back, and destroys this object unless it is the hit shake.
    void OnCompelete();
    engine::Vec3 GetDelta() const { return Node().Position(); }
    void ChangeFOV(float newValue);
    void SetLocalPlayer(bool local) { IsLocalPlayer_ = local; }

    void Describe(engine::Fields& fields) override;

    // Where a move goes, or how far a shake swings.
    engine::Vec3 DeltaPosition{0, 3, 0};
    bool LookAtTarget = false;
    float FOV = 60;
    // With a Player, its animator plays this clip and the camera is left alone.
    std::string AnimName = "Skill01_1";
    engine::Ref<engine::SceneObject> Player;
    // Without this, only an animation of the local player survives its start.
    bool EffectAllPlayer = false;
    bool AutoStart = true;

    bool Shake = false;
    int ShakeCount = 10;
    float ShakeTime = 2;
    float ShakeDelay = 0;
    // Clearing it ends the shake at its next frame.
    bool IsShakeActive = false;

    kit::Ease MoveToEaseType = kit::Ease::linear;
    kit::Ease MoveBackEaseType = kit::Ease::linear;
    float MoveToTime = 1;
    float MoveBackTime = 0.5f;
    float MoveToDelay = 0;
    float MoveBackDelay = 0;

protected:
    void OnStart() override;

private:
    static void LoadShakeHit();
    void MoveTo();
    void MoveBack();
    engine::Routine ShakeCamera();

    float InitFOV_ = 90;
    engine::Quat InitRot_;
    bool IsLocalPlayer_ = false;
    engine::RoutineHandle shake_;
};

}  // namespace Tavrin
