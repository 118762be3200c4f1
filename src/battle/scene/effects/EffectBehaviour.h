#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Behaviour.h"

namespace kit {
class Animator;
class ParticleSystem;
}  // namespace kit

namespace Tavrin {

class AvatarBehaviour;
class ParticleSystemAssist;

// Drives a particle effect: binds it to a node of a unit's model, scales it with the unit, replays it if it
// loops, and removes it when its live time is over.
class EffectBehaviour : public engine::Behaviour {
public:
    // Node names joined by ",". They are tried from the last to the second; a lone name is tried too.
    void SetUsefulSocket(const std::string& text);
    // Also starts the live time.
    void SetAvatar(AvatarBehaviour* avatar, engine::Vec3 pos, engine::Quat rot, float fScale);
    // Attaches the effect to the model that its unit shows now.
    void ResetBandin();
    // `scaleTransform` divides out the unit's base scale, for an effect that inherits it.
    void DoScale(float fScale, bool scaleTransform);

    void PlayOnce(bool bEditMode);
    void PlayLoop(bool bEditMode);
    void Play();
    bool IsAlive() const;

    void WaitToDestroy();
    void DoDestroy();

    // A tool's preview, which runs in real time: its step and its end.
    void DoTick();
    void LostSelect();

    void Describe(engine::Fields& fields) override;

    bool bLoop = false;
    bool bEnable = true;
    // The animator that plays AnimName. The others under the effect play "anim".
    engine::Ref<kit::Animator> Anim;
    std::string AnimName;
    std::string SocketName;
    float DelaySeconds = 0;
    bool RotWithParent = true;
    // Without a socket, it stays where the unit stood and does not follow it.
    bool Standalone = false;
    // In seconds; 0 or less keeps the effect until someone removes it.
    float LiveTime = 2;
    float Scale = 1;

protected:
    void OnWake() override { Init(); }
    // An effect that comes back out of the pool can be removed again.
    void OnEnable() override { destroyed_ = false; }
    void OnLateUpdate() override;

private:
    void Init();
    engine::Ref<engine::SceneObject> FindSocket(engine::SceneObject& model);
    void PlaceBeside(const engine::SceneObject& unit);
    void Start(bool bEditMode, bool loop);
    engine::Routine StartParticlesLater();
    void StartParticles();
    void IgnoreEvent() {}

    engine::Ref<AvatarBehaviour> Avatar_;
    std::vector<std::string> sockets_;
    std::vector<engine::Ref<kit::ParticleSystem>> Particles_;
    std::vector<engine::Ref<ParticleSystemAssist>> ParticlesAssist_;
    std::vector<engine::Ref<kit::Animator>> Anims_;
    engine::Vec3 InitPos_{};
    engine::Quat InitRot_;
    engine::Vec3 InitScale_ = engine::kOne;
    engine::RoutineHandle pendingStart_;
    bool bInit_ = false;
    bool destroyed_ = false;

    bool EditMode_ = false;
    float lastTime_ = 0;
    float fStartTime_ = 0;
    float fDurTime_ = 0;
};

}  // namespace Tavrin
