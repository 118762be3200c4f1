/*
 * Keeps the list of effects on a unit and walks it to update, query or end them. New and ended
 * effects go to two waiting lists, which are merged when the unit updates or closes, so between
 * merges the list can hold entries whose effect has gone on to another use; the walks skip those
 * through IsCurrent. Queries return the matches in joining order, while the removals go from last
 * to first. It also holds the extra hit effects by name, and the summons that are told when the
 * unit dies or its spirit changes.
 */
#include "battle/units/effects/EffectHolder.h"

#include <algorithm>

#include "battle/scene/summon/SummonBehaviourBase.h"
#include "battle/units/AvatarAttr.h"
#include "battle/units/effects/SkillEffectBase.h"

namespace Tavrin {

// An entry stored at use 3 stops counting once its effect reports 4, although the pointer itself
// is still good.
bool EffectHolder::Entry::IsCurrent() const {
    return effect->Use() == use;
}

template <class Predicate>
EffectHolder::Effects EffectHolder::EffectsWhere(Predicate matches) const {
    Effects found;
    for (const Entry& entry : skillEffects_) {
        if (entry.IsCurrent() && matches(*entry.effect)) found.push_back(entry.effect);
    }
    return found;
}

// Walks a copy, because a visit can destroy the unit and so empty the list.
template <class Visit>
void EffectHolder::ForEachFromLast(Visit visit) {
    const std::vector<Entry> entries = skillEffects_;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        // The entry is checked just before its visit, since an earlier visit may have ended this
        // effect. std::invoke takes both the lambdas and the member pointers that the callers
        // pass.
        if (entry->IsCurrent()) std::invoke(visit, *entry->effect);
    }
}

EffectHolder::EffectHolder()
    : combatBuffPAttr_(std::make_shared<AvatarAttr>()), combatBuffAAttr_(std::make_shared<AvatarAttr>()) {}

void EffectHolder::AddEffect(SkillEffectBase& effect) {
    // The use is noted now, so if the effect ends and is taken again before the merge, this entry
    // goes stale and does not stand for the new use.
    effect2Add_.push_back({effect.shared_from_this(), effect.Use()});
}

void EffectHolder::RemoveEffect(SkillEffectBase& effect) {
    // Once closed, nothing is queued, because RemoveAllEffet clears the whole list after its walk.
    if (!closed_) effect2Remove_.push_back({effect.shared_from_this(), effect.Use()});
}

// Joining comes first, so that an effect that ended before it joined does not stay behind.
void EffectHolder::MergeWaitingEffects() {
    for (Entry& entry : effect2Add_) skillEffects_.push_back(std::move(entry));
    effect2Add_.clear();
    // Entries compare by both pointer and use, so a removal noted at use 3 leaves an entry of the
    // same object at use 4 in place.
    for (const Entry& entry : effect2Remove_) std::erase(skillEffects_, entry);
    effect2Remove_.clear();
}

void EffectHolder::UpdateEffects() {
    MergeWaitingEffects();
    // By index: an effect can destroy the unit, which empties the list.
    for (size_t index = 0; index < skillEffects_.size(); ++index) {
        if (skillEffects_[index].IsCurrent()) skillEffects_[index].effect->Update();
    }
}

void EffectHolder::CloseEffects() {
    // Set before the effects end: TakesEffects is then false, so the follow-ups they start are
    // turned away from this unit, and none of them waits for its end flags.
    closed_ = true;
    MergeWaitingEffects();
    RemoveAllEffet();
}

void EffectHolder::TellEffectsOfSpirit(bool entered) {
    ForEachFromLast([&](SkillEffectBase& effect) { effect.OnOwnerAvatarSpiritEvent(entered); });
}

EffectHolder::Effects EffectHolder::SkillEffects() const {
    return EffectsWhere([](const SkillEffectBase&) { return true; });
}

// With a null `except` no effect is left out.
EffectHolder::Effects EffectHolder::GetSameNameEffects(const std::string& name,
                                                       const SkillEffectBase* except) const {
    return EffectsWhere(
        [&](const SkillEffectBase& other) { return &other != except && other.skillEffectName() == name; });
}

// An empty group matches nothing, so two effects without a group are rivals only when their names
// are equal.
EffectHolder::Effects EffectHolder::IsEffectExistSameNameOrGroup(const SkillEffectBase& effect) const {
    const std::string& group = effect.mutexGroup();
    return EffectsWhere([&](const SkillEffectBase& other) {
        if (&other == &effect) return false;
        return other.skillEffectName() == effect.skillEffectName() ||
               (!group.empty() && other.mutexGroup() == group);
    });
}

EffectHolder::Effects EffectHolder::GetType_Pause_Effects() const {
    return EffectsWhere([](const SkillEffectBase& effect) { return effect.data()->pause(); });
}

void EffectHolder::RemoveAllEffet() {
    ForEachFromLast(&SkillEffectBase::ClearSkillEffect);
    // The removals that the ending effects ask for would wait until the next merge; this empties
    // the list at once.
    skillEffects_.clear();
}

void EffectHolder::RemoveAllSkillEffectByName(const std::string& name) {
    ForEachFromLast([&](SkillEffectBase& effect) {
        if (effect.skillEffectName() == name) effect.ClearSkillEffect();
    });
}

void EffectHolder::RemoveAllSkillEffetByState(SkillStateInfo::eState state) {
    ForEachFromLast([&](SkillEffectBase& effect) { effect.ClearSkillEffectByState(state); });
}

void EffectHolder::RemoveAllEffetByBreak() {
    ForEachFromLast(&SkillEffectBase::ClearSkillEffectByBreak);
}

void EffectHolder::RemoveAllEffetByHitted() {
    ForEachFromLast(&SkillEffectBase::ClearSkillEffectByHitted);
}

void EffectHolder::RemoveAllEffetByDead() {
    ForEachFromLast(&SkillEffectBase::ClearSkillEffectByDead);
    DieAllFollowSummonObject("dead");
}

void EffectHolder::RemoveAllEffetBySpiriteChange() {
    ForEachFromLast(&SkillEffectBase::ClearSkillEffectBySpiritChange);
    DieAllFollowSummonObject("spiritChange");
}

void EffectHolder::AddMoreHitEffectCaster(const std::vector<std::string>& names, int skillLevel) {
    // A name has one level, and the latest wins: added at 2 and then at 5 it stays at 5, and a
    // single removal takes it away.
    for (const std::string& name : names) moreHitEffectCaster_[name] = skillLevel;
}

void EffectHolder::AddMoreHitEffectTarget(const std::vector<std::string>& names, int skillLevel) {
    for (const std::string& name : names) moreHitEffectTarget_[name] = skillLevel;
}

void EffectHolder::RemoveMoreHitEffectCaster(const std::vector<std::string>& names) {
    for (const std::string& name : names) moreHitEffectCaster_.erase(name);
}

void EffectHolder::RemoveMoreHitEffectTarget(const std::vector<std::string>& names) {
    for (const std::string& name : names) moreHitEffectTarget_.erase(name);
}

void EffectHolder::AddFollowSummonObject(SummonBehaviourBase* summon) {
    auto& followers = followCasterSummonObjectList_;
    // A summon is listed once however often it is added, so it is told of each event once.
    if (std::find(followers.begin(), followers.end(), summon) == followers.end())
        followers.emplace_back(summon);
}

void EffectHolder::RemoveFollowSummonObject(SummonBehaviourBase* summon) {
    // References that have become null are dropped on the same pass.
    std::erase_if(followCasterSummonObjectList_, [&](const auto& held) { return !held || held == summon; });
}

// A word other than the two below leaves the summons alone.
void EffectHolder::DieAllFollowSummonObject(std::string_view dieType) {
    // A summon that dies leaves the list.
    for (const auto& summon : std::vector(followCasterSummonObjectList_)) {
        if (summon && dieType == "spiritChange") summon->CheckDieByAvatarSpiritChange();
        if (summon && dieType == "dead") summon->CheckDieByAvatarDead();
    }
}

}  // namespace Tavrin
