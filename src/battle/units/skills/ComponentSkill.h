#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/components/ComponentBase.h"
#include "battle/units/effects/EffectHolder.h"
#include "battle/units/skills/SkillCooldowns.h"
#include "engine/Math.h"

namespace Tavrin {

class Skill;
class SkillInfo;

// The skills of a unit: which it has learned, whether one may start now, and the one cast that is running.
// As an `EffectHolder` it also carries the effects that act on the unit.
class ComponentSkill : public ComponentBase, public EffectHolder {
public:
    using SkillLevels = std::vector<std::pair<std::string, int>>;
    // Group id to the names of a combo by their place in it; a gap is "".
    using SkillGroups = std::map<int, std::vector<std::string>>;

    static constexpr int kNoGroup = -1;

    bool Initialize(AvatarBase* unit) override;
    void OnPostInit() override;
    void Update() override;
    void OnSpirit(bool bEnter) override { TellEffectsOfSpirit(bEnter); }
    void OnDestroy() override;

    // What the unit has learned.
    void LoadLearnedSkill();
    void LoadLearnedPSkill();
    void LoadSummonerSkill();
    void LoadAndDoInitSkillEffect();
    // A spirit form has no active skills of the unit's own until the next LoadLearnedSkill.
    void LoadSpiritLearnedSkill();
    void LoadSpiritLearnedSkill_dext() { LoadSpiritLearnedSkill(); }
    void SetUseSkillCostInfo();

    const SkillLevels& LearnedSkillNames() const { return learnedSkillNames_; }
    const SkillLevels& LearnedPSkillNames() const { return learnedPSkillNames_; }
    const SkillGroups& LearnedGroupSkills() const { return learnedGroupSkills_; }
    const std::string& UsingSummonSkillName() const { return usingSummonSkillName_; }
    int GetSkillLevel(const std::string& name) const;
    bool IsSkillLearned(const std::string& name) const;
    bool IsPSkillLearned(const std::string& name) const;
    bool IsSummonSkillOpened(const std::string& name) const { return usingSummonSkillName_ == name; }
    std::string GetDefaultSkillName() const;

    // Starts a cast towards the unit's default direction, or towards the direction set before. A cast that
    // starts always begins its cooldown.
    bool UseSkill(std::string name, bool useDefaultForward = true, AvatarBase* perfectTarget = nullptr);
    bool UseSkill(const engine::Vec3& direction, std::string name, AvatarBase* perfectTarget = nullptr);
    void UsePassiveSkill();
    void SetSkillForward(const engine::Vec3& direction) { skillForward_ = direction; }
    void SetSkillDefaultForward();

    // The presentation reports the hit and end moments of the running cast through these two.
    void CheckSkillHit();
    void CheckSkillEnd();
    void EndSkill();
    void CancelSkill();
    // A cast reports to its caster through these two.
    void OnSkillStart(std::shared_ptr<Skill> skill);
    void OnSkillEnd(const Skill& skill, bool failed);

    bool IsSkillUsing() const { return usingSkill_ != nullptr; }
    const std::shared_ptr<Skill>& GetUsingSkill() const { return usingSkill_; }
    std::string GetUsingSkillName() const;
    bool IsTransformSkill() const;
    bool IsWaitingInSumSkill() const { return isWaitingInSumSkill_; }

    // Type "1" casts the skill when the running one ends, type "2" at once.
    void AddaNewSkill(const std::string& name, const std::string& type);
    // Casts the first extra skill if the unit is free.
    bool CheckExtraSkill();

    // The queue of skills that the AI, the player or a trigger has asked for.
    void SetSelectedSkillName(std::string name) { selectedSkillNames_.push_back(std::move(name)); }
    void DequeueSelectedSkill();
    // The head of the queue, or else the default skill.
    std::string GetSelectedSkillName() const;

    // A skill also counts as cooling down while it runs, and so does a null row.
    bool IsInCD(const SkillInfo* skill);
    // The skill's base cooldown in seconds, worked out at the first call.
    float GetSetSkillCD(const std::string& name);
    void UpdateCD(const std::string& name);
    void ClearCDDict(bool clearSummonSkillCD);
    void OnAtkSpeedChanged();
    SkillCooldowns& Cooldowns() { return cooldowns_; }
    bool IsTheSkillEnoughToCost(const std::string& name) const;

    bool IsInSkillRange(const engine::Vec3& target, float useRange, float targetRadius,
                        float selfRadius) const;
    static bool IsTargetInPosRange(const engine::Vec3& a, const engine::Vec3& b, float range);

    // Combos: for a short keep time after a cast, the next skill of its group may follow.
    static int GetSkillGroup(const std::string& name);
    static SkillGroups GetGroupSkill(const std::string& skillsInfo);
    int SetSkillGroup(int group) { return currentGroupID_ = group; }
    int CurrentGroupID() const { return currentGroupID_; }
    std::string GetNextSkillName(int lastSubId) const;
    bool isAtSkillEndKeepTime() const { return !skillEndTimeLastSkillName_.empty(); }
    const std::string& skillEndTimeLastSkillName() const { return skillEndTimeLastSkillName_; }
    bool isAtThisSkillEndKeepTime(int group) const;
    void SetSkillEndKeepTime(std::string skillName);
    void ClearSkillEndKeepTimeInfo() { skillEndTimeLastSkillName_.clear(); }
    void CheckToUseNextSkillInSkillEndKeepTime(int groupId, bool useDefaultForward);

    void ResetAllPSkill();
    // Drops a trigger skill; false when the unit has none of that name.
    bool RemovePSkill(const std::string& name);

    // Hit-stun: no skill starts between these two.
    void OnHitted(AvatarBase* caster);
    void OnHittedEnd();
    bool IsHitted() const { return isHitted_; }

    // Rebuilds the unit's totals after a change of the buff layers.
    void UpdateBuffAttr();

    // Set when a hit interrupted the running skill; the hit that notices clears it.
    bool skillbeBroken = false;

private:
    bool RealStartSkill(const std::shared_ptr<Skill>& skill, AvatarBase* perfectTarget);
    bool WaitForSummonerSkill();
    void CountDownKeepTime();
    void ForgetActiveSkills();
    void OnActiveSkillsChanged();
    void AddEquipmentSkills(base::OrderedMap<std::string, int>& levels) const;
    void StartTriggers();
    void RemoveTriggers();

    std::shared_ptr<Skill> usingSkill_;
    bool isWaitingInSumSkill_ = false;
    bool isHitted_ = false;
    engine::Vec3 skillForward_{0};

    SkillLevels learnedSkillNames_;
    SkillLevels learnedPSkillNames_;
    SkillGroups learnedGroupSkills_;
    std::string passiveSkillName_;
    std::string usingSummonSkillName_;
    // One per trigger skill, each with its trigger.
    std::vector<std::shared_ptr<Skill>> pSkills_;
    // The skills whose attribute costs a hero weighs before choosing them.
    std::map<std::string, std::shared_ptr<SkillInfo>> costlySkills_;
    SkillCooldowns cooldowns_;

    std::deque<std::string> selectedSkillNames_;
    std::deque<std::string> nameOfextraSkill_;
    int currentGroupID_ = kNoGroup;
    std::string skillEndTimeLastSkillName_;
    float skillEndKeepTimer_ = 0;
};

}  // namespace Tavrin
