#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "battle/units/components/ComponentBase.h"
#include "battle/units/components/MovementAgent.h"
#include "engine/Math.h"

namespace Tavrin {

// Owns a unit's movement agent, and controls which animation plays and how fast.
class ComponentAction : public ComponentBase {
public:
    // A request that the unit turn before it casts.
    struct lookAtInfo {
        void Set(bool should, engine::Vec3 dest);

        bool ShouldLookat = false;
        engine::Vec3 vLookatDest{0, 0, 0};  // A horizontal direction.
    };

    static constexpr const char* animStateName_Idle = "idle";
    static constexpr const char* animStateName_Run = "run";
    // There is no death animation: a corpse freezes and fades.
    static constexpr const char* animStateName_Die = "run";
    static constexpr const char* animStateName_Null = "null";
    static constexpr const char* animStateName_Weak = "weak";
    static constexpr const char* animStateName_Attack = "attack";
    static constexpr const char* animName_Idle = "idle";
    static constexpr const char* animName_Attack = "attack";
    static constexpr const char* animName_Run = "run";
    static constexpr const char* animName_Die = "fall";
    static constexpr const char* animName_Jump = "jump";
    static constexpr const char* animName_Start = "start";
    static constexpr const char* animName_Broken = "weak";

    static constexpr int avatarAgentPriority_High = 20;
    static constexpr int avatarAgentPriority_Hero = 30;
    static constexpr int avatarAgentPriority_Monster = 40;
    static constexpr int avatarAgentPriority_Pause = 50;

    bool Initialize(AvatarBase* unit) override;
    void OnSpirit(bool bEnter) override;

    // Brings the agent in step with the unit's speed, model and size.
    void Reset();
    MovementAgent* Agent() const { return agent_.get(); }

    // Ignores "run", which only a move plays, and "idle" on a building.
    void PlayAnimation(const std::string& name, bool clearAnimList);
    void AddAnimationInQueToPlay(const std::string& name);
    // Plays the next queued animation; true when there was none.
    bool CheckAnimationQueEmpty();
    void CancelQueAnim() { animNameQue_.clear(); }

    // The playback speed is the product of these three, or 0 while the pause count is positive.
    float AnimGlobalSpeed() const { return globalSpeed_; }
    void SetAnimGlobalSpeed(float speed);
    float AnimSubSpeedForAnimEvent() const { return eventSpeed_; }
    void SetAnimSubSpeedForAnimEvent(float speed);
    float AnimSubSpeedForSpeedChange() const { return changeSpeed_; }
    void SetAnimSubSpeedForSpeedChange(float speed);
    int buffCountForSpeedPause() const { return pauseCount_; }
    void SetBuffCountForSpeedPause(int count);
    // The playback speed itself; a write holds until a factor changes.
    float AnimTotalSpeed() const;
    void SetAnimTotalSpeed(float speed);

    // Buildings never turn.
    void FaceTarget(AvatarBase* target);
    void SetLookAtDest(bool bEnable, engine::Vec3 dest);

    // The unit makes no contacts between these two, while it casts.
    void PauseTrigger();
    void ResumeTrigger();

    // None until the first request.
    std::optional<lookAtInfo> lookInfo;

private:
    void ApplyAnimSpeed();

    std::unique_ptr<MovementAgent> agent_;
    std::deque<std::string> animNameQue_;
    float globalSpeed_ = 1;
    float eventSpeed_ = 1;
    float changeSpeed_ = 1;
    int pauseCount_ = 0;
};

}  // namespace Tavrin
