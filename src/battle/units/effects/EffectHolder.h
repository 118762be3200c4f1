#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "data/records/skill/SkillStateInfo.h"
#include "engine/scene/Ref.h"

namespace Tavrin {

class AvatarAttr;
class SkillEffectBase;
class SummonBehaviourBase;

// The effects that act on one unit, and what they leave there: the buff layers and the extra hit effects.
// An effect joins and leaves the list at the start of the unit's next update, so effects may start and end
// each other during any walk.
class EffectHolder {
public:
    using Effects = std::vector<std::shared_ptr<SkillEffectBase>>;
    // Effect name to the level of the skill that added it.
    using HitEffects = base::OrderedMap<std::string, int>;

    EffectHolder();

    void AddEffect(SkillEffectBase& effect);
    void RemoveEffect(SkillEffectBase& effect);
    // False once the unit is destroyed.
    bool TakesEffects() const { return !closed_; }

    // In the order they joined.
    Effects SkillEffects() const;
    Effects GetSameNameEffects(const std::string& name, const SkillEffectBase* except) const;
    Effects IsEffectExistSameNameOrGroup(const SkillEffectBase& effect) const;
    Effects GetType_Pause_Effects() const;

    // Each ends, from the last to the first, the effects whose rows give way to that cause.
    void RemoveAllEffet();
    void RemoveAllSkillEffectByName(const std::string& name);
    void RemoveAllSkillEffetByState(SkillStateInfo::eState state);
    void RemoveAllEffetByBreak();
    void RemoveAllEffetByHitted();
    void RemoveAllEffetByDead();
    void RemoveAllEffetBySpiriteChange();

    const std::shared_ptr<AvatarAttr>& CombatBuffPAttr() const { return combatBuffPAttr_; }
    const std::shared_ptr<AvatarAttr>& CombatBuffAAttr() const { return combatBuffAAttr_; }

    // Effects that every cast of this unit adds to its hit phase.
    const HitEffects& MoreHitEffectCaster() const { return moreHitEffectCaster_; }
    const HitEffects& MoreHitEffectTarget() const { return moreHitEffectTarget_; }
    void AddMoreHitEffectCaster(const std::vector<std::string>& names, int skillLevel);
    void AddMoreHitEffectTarget(const std::vector<std::string>& names, int skillLevel);
    void RemoveMoreHitEffectCaster(const std::vector<std::string>& names);
    void RemoveMoreHitEffectTarget(const std::vector<std::string>& names);

    void AddFollowSummonObject(SummonBehaviourBase* summon);
    void RemoveFollowSummonObject(SummonBehaviourBase* summon);
    // `dieType` is "dead" or "spiritChange".
    void DieAllFollowSummonObject(std::string_view dieType);

protected:
    void UpdateEffects();
    void TellEffectsOfSpirit(bool entered);
    // Ends every effect, also those waiting to join, and takes no more.
    void CloseEffects();

private:
    // Effects are pooled, so an entry stands for one use of its effect and goes stale with the next.
    struct Entry {
        bool IsCurrent() const;
        friend bool operator==(const Entry&, const Entry&) = default;

        std::shared_ptr<SkillEffectBase> effect;
        std::uint32_t use = 0;
    };

    void MergeWaitingEffects();
    template <class Predicate>
    Effects EffectsWhere(Predicate matches) const;
    template <class Visit>
    void ForEachFromLast(Visit visit);

    std::vector<Entry> skillEffects_;
    std::vector<Entry> effect2Add_;
    std::vector<Entry> effect2Remove_;
    bool closed_ = false;
    std::shared_ptr<AvatarAttr> combatBuffPAttr_;
    std::shared_ptr<AvatarAttr> combatBuffAAttr_;
    HitEffects moreHitEffectCaster_;
    HitEffects moreHitEffectTarget_;
    std::vector<engine::Ref<SummonBehaviourBase>> followCasterSummonObjectList_;
};

}  // namespace Tavrin
