#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/units/AvatarRef.h"
#include "battle/units/skills/Pooled.h"
#include "battle/units/skills/SkillTypes.h"
#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace Tavrin {

class EffectBehaviour;
class SkillEffectBase;
class SkillEffectInfo;
class SkillInfo;
class SkillInnerTrigger;
class SkillSoundBehaviour;
struct SkillPlan;

// One cast of one skill by one unit. It picks its targets and starts the row's effects on them and on the
// caster: once when it starts (the fire phase) and again at each hit moment (the hit phase).
class Skill : public Pooled<Skill> {
public:
    using eSkillType = Tavrin::eSkillType;
    using eActiveSkillFlag = Tavrin::eActiveSkillFlag;
    using eDamageType = Tavrin::eDamageType;
    using eDefType = Tavrin::eDefType;
    using skillExrData = Tavrin::skillExrData;
    using Names = std::vector<std::string>;

    static bool IsNotActiveSkill(std::string_view typeName) { return typeName != "active"; }
    static bool IsTriggerSkill(std::string_view typeName) { return typeName == "trigger"; }
    // Whether the target is what one of the words "self", "friend" and "enemy" asks for.
    static bool IsTargetBelongToFactionAssist(const AvatarBase* owner, const AvatarBase* target,
                                              const Names& words);
    static bool IsTargetBelongToFactionAssist(const std::string& ownerFaction, const AvatarBase* target,
                                              const Names& words);
    // The same for a target of the faction `targetFaction` that is not the owner itself.
    static bool IsFactionBelongToFactionAssist(const std::string& ownerFaction,
                                               const std::string& targetFaction, const Names& words);

    void Initialize(const std::string& skillName, AvatarBase* caster);
    // Forgets the units and the row, and goes back to the pool.
    void UnInitialize();
    bool CheckConditionBeforeSkillStart(const std::string& skillName, AvatarBase* caster);
    // The hit phase asks only for a living caster; cooldown and costs count at the start.
    bool CheckUseCondition(bool hitPhase) const;

    // A phase that fails ends the cast as failed.
    bool SkillStart(const engine::Vec3& forward, AvatarBase* perfectTarget);
    bool SkillHit();
    // A failed cast takes its visuals and sounds with it.
    void SkillEnd(bool failed);
    void Cancel() { SkillEnd(true); }

    // Starts effects on the caster without running the cast.
    void DoInitBUffSkill(const Names& effectNames);
    // Pays and starts the fire effects, without becoming the caster's running skill.
    bool DoPSkillEffect();

    void AddEffectBehInThisSkillList(EffectBehaviour* effect);
    void AddSkillSoundBehInThisSkillList(SkillSoundBehaviour* sound);

    AvatarBase* GetAvatar() const { return casterRef_.Get(); }
    // Null for an unknown name, and once the cast has ended.
    const std::shared_ptr<SkillInfo>& data() const { return data_; }
    // Null until the first Initialize.
    const SkillExrDataPtr& exrData() const { return exrData_; }
    const std::vector<AvatarRef>& TargetAvatarRefs() const { return targetAvatarRefs_; }
    const engine::Vec3& TargetOrginPos() const { return targetOrginPos_; }
    eSkillType SkillType() const { return skillType_; }
    eActiveSkillFlag SkillFlag() const { return skillFlag_; }
    bool isNormalSkill() const { return skillFlag_ == eActiveSkillFlag::FlAG_NORMAL; }
    bool IslockRot() const { return isLockRot_; }
    // The caster plays "attack", so its "fire" event is the hit moment.
    bool HasFireEvent() const { return hasFireEvent_; }
    // The hit heals.
    bool HotSkill() const { return hotSkill_; }

    // Set while the object serves a trigger skill.
    std::shared_ptr<SkillInnerTrigger> skillTrigger;

private:
    friend Pooled;
    enum class Phase { Fire, Hit };

    void ReturnToPool();
    void AddExtraHitEffects(const AvatarBase& caster);
    bool DoSkillAndCreateSkillEffect(Phase phase);
    void Cost(AvatarBase& caster) const;
    void SetTargetAvatars(AvatarBase& caster);
    void FindTargetsInLine(AvatarBase& caster);
    void WalkTargets(AvatarBase& caster, Phase phase);
    bool Hits(AvatarBase& caster, AvatarBase& target) const;
    void TryInterrupt(AvatarBase& target) const;
    void StartHitEffects(AvatarBase& caster, AvatarBase& target, bool sameEffectDisabled);
    void StartEffectOnAvatar(AvatarBase& caster, AvatarBase& unit, const Names& names, Phase phase,
                             bool sameEffectDisabled);
    bool TakesTargetEffects(const AvatarBase& caster, const AvatarBase& unit) const;
    std::shared_ptr<SkillEffectBase> PrepareEffect(const SkillEffectInfo& row, AvatarBase& caster,
                                                   AvatarBase& unit) const;

    AvatarRef casterRef_;
    std::shared_ptr<SkillInfo> data_;
    // Belongs to the row; null when data_ is.
    const SkillPlan* plan_ = nullptr;
    SkillExrDataPtr exrData_;
    eSkillType skillType_ = eSkillType::invalid;
    eActiveSkillFlag skillFlag_ = eActiveSkillFlag::FlAG_NORMAL;
    bool isLockRot_ = true;
    bool hasFireEvent_ = false;
    bool hotSkill_ = false;
    bool inUse_ = false;

    // The row's hit effects, then the caster's extra ones.
    Names hitEffectCasterNames_;
    Names hitEffectTargetNames_;

    // The number of phases run so far.
    int hitEventIndex_ = 0;
    std::vector<AvatarRef> targetAvatarRefs_;
    AvatarPtr perfectTarget_;
    engine::Vec3 skillStartForward_ = engine::kUp;
    // Where the last line query started.
    engine::Vec3 targetOrginPos_ = engine::kZero;
    std::vector<engine::Ref<EffectBehaviour>> effectBehList_;
    std::vector<engine::Ref<SkillSoundBehaviour>> skillSoundBehList_;
};

}  // namespace Tavrin
