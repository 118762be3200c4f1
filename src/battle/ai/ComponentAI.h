#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/ai/AIBase.h"
#include "battle/ai/AIUserData.h"
#include "battle/units/components/ComponentBase.h"

namespace Tavrin {

// Makes a unit act on its own. It moves the unit every frame, and on every fourth frame runs the active
// behaviour and hands control to the one of highest priority whose conditions hold.
class ComponentAI : public ComponentBase {
public:
    static constexpr int tickRate = 4;

    // The seconds that one evaluation stands for. Every timer of the AI advances by this.
    static float delta();

    bool Initialize(AvatarBase* unit) override;
    void OnPostInit() override;
    void Update() override;
    void OnDestroy() override;

    // Builds the behaviours that `tempAI` names, or the unit's own when it is empty. OnPostInit starts them.
    void LoadAIList(const std::string& tempAI);
    void ClearAIList();
    void SetTempAI(const std::string& tempAI) { LoadAIList(tempAI); }
    void UnsetTempAI() { LoadAIList(""); }

    // Both give null when the unit has no behaviour of that type; GetAI logs that.
    AIBase* FindAI(AIBase::eAIType type) const;
    AIBase* GetAI(AIBase::eAIType type) const;
    AIBase* ActiveAI() const { return activeAI_; }
    AIUserData& UserData() { return userData_; }
    bool Enable() const { return enable_; }
    void SetEnable(bool enable) { enable_ = enable; }

    // What happens to the unit.
    void OnDead();
    void OnRelive();
    void OnAnimEnd();
    void OnNotifyOpenAutoAI(bool update);
    void PauseAI(bool pause);
    void UpdateActiveAISkillData();
    // Cancels the running cast and forgets the chosen skill.
    void ClearSkill();

    // Choosing the behaviour.
    void EnterInitAI();
    void EnterDefaultAI();
    void UpdateCheckAIConditions();
    void SetAItoActive();
    void AddAIStateInCanEnterList(AIBase* ai);
    void RemoveAIStateFromCanEnterList(AIBase* ai);
    void OnAIActive(AIBase* ai) { activeAI_ = ai; }
    void OnAIInActive(const AIBase* ai, bool setNextAI);

private:
    void AddAI(const std::string& name);
    void Retire(std::unique_ptr<AIBase> ai);
    void LeaveActiveAI();
    void OnLevelEnd(int result);
    void SetHeroUpdateAI(bool update, AvatarBase* target);
    void OnEventDamageded(AvatarBase* caster, int damageSourceType);

    // What every frame's update reads comes first, so that it shares the component's first cache lines.
    // Dropped behaviours, kept until the next frame: one of them may be the caller that had them dropped.
    std::vector<std::unique_ptr<AIBase>> retired_;
    AIBase* activeAI_ = nullptr;
    std::int64_t frames_ = 0;
    bool enable_ = true;
    bool openedAI_ = true;
    bool pauseAI_ = false;
    // Those whose conditions held at their last check, in the order in which they joined.
    std::vector<AIBase*> canEnterAIList_;

    std::vector<std::unique_ptr<AIBase>> aiList_;
    // Runs first, and is never chosen by its conditions.
    std::unique_ptr<AIBase> initAI_;
    AIBase* defaultAI_ = nullptr;
    AIUserData userData_;
};

}  // namespace Tavrin
