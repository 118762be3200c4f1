/*
 * Carries one cast from its preparation to its end. Initialize copies what it needs from the
 * skill's row and SkillPlan, SkillStart pays the costs and starts the fire effects, SkillHit
 * starts the hit effects, and SkillEnd reports to the caster's ComponentSkill and gives the object
 * back. An effect can end the cast that is starting it, which leaves inUse_ false and data_ and
 * plan_ null. The steps therefore hold a Busy and look at this state again after effects have run.
 */
#include "battle/units/skills/Skill.h"

#include <algorithm>

#include "battle/scene/camera/CameraAnimationBehaviour.h"
#include "battle/scene/effects/EffectBehaviour.h"
#include "battle/scene/effects/SkillSoundBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/CacheManager.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/ComponentInventory.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "battle/units/skills/ComponentSkill.h"
#include "battle/units/skills/SkillPlan.h"
#include "core/DebugManager.h"
#include "core/Messenger.h"
#include "data/records/skill/SkillInfo.h"
#include "engine/Log.h"
#include "player/model/ItemBag.h"

namespace Tavrin {
namespace {

// The priority with which a hit interrupts, and with which a running skill gives way.
constexpr int kInterruptPriority = 1;

bool Holds(const Skill::Names& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

// A tactic is played on the field, so it goes off whether or not anyone stands there.
bool NeedsTargets(const AvatarBase& caster) {
    return caster.SubType() != "zs";
}

bool IsOnOtherSide(const AvatarBase& caster, const AvatarBase& target) {
    const ComponentFaction& faction = *caster.GetFactionComponent();
    // A unit that is neither teammate nor friend counts as the other side, even if it is no
    // declared enemy.
    return !faction.IsTeammate(&target) && !faction.IsFriend(&target);
}

// Only tests. Attributes and items are both checked before Cost takes anything, so a cast is not
// left half paid: needing 3 of an item and holding 2 refuses it with nothing spent.
bool CanPay(const AvatarBase& caster, const SkillPlan& plan) {
    if (!plan.HasAttributesFor(caster)) return false;
    for (const auto& [item, amount] : plan.itemCost) {
        if (caster.GetInventoryComponent()->ItemBag()->GetItemCounter(item) < amount) return false;
    }
    return true;
}

void ShakeCameraOnHit() {
    const engine::Ref<CameraAnimationBehaviour> shake = CameraAnimationBehaviour::ShakeHit();
    // An active node means a shake is still under way, and hits in quick succession do not restart
    // it.
    if (!shake || shake->Node().ActiveSelf()) return;
    shake->Node().SetActive(true);
    shake->Do();
}

void ReportBreak(AvatarBase& caster, AvatarBase& target) {
    bool& broken = target.GetSkillComponent()->skillbeBroken;
    // The flag was set by TryInterrupt. It is cleared here, so one broken skill is reported once.
    if (broken) Messenger::Broadcast(Messenger::eEvent::breakAttack, &target, &caster);
    broken = false;
}

}  // namespace

void Skill::Initialize(const std::string& skillName, AvatarBase* caster) {
    BeginUse();
    inUse_ = true;
    // Cleared first, so that an early return leaves a cast which CheckUseCondition refuses. It
    // still counts as in use, and the caller has to release it.
    data_ = nullptr;
    plan_ = nullptr;
    if (!caster || !caster->Owner()) {
        DebugManager::LogError("error while Initialize skill " + skillName +
                               ":  caster: " + (caster ? caster->AvatarName() : ""));
        return;
    }
    casterRef_ = caster;
    hitEventIndex_ = 0;
    hasFireEvent_ = hotSkill_ = false;
    data_ = SkillInfo::byName()[skillName];
    if (!data_) return;

    plan_ = &SkillPlan::Of(*data_);
    exrData_ = plan_->exrData;
    isLockRot_ = data_->lockRot();
    skillType_ = data_->type();
    skillFlag_ = static_cast<eActiveSkillFlag>(data_->flag());
    hasFireEvent_ = plan_->hasFireEvent;
    hotSkill_ = plan_->hotSkill;
    // These lists are the cast's own, because AddExtraHitEffects appends to them and the plan must
    // stay as it is.
    hitEffectCasterNames_ = plan_->hitEffectCasterNames;
    hitEffectTargetNames_ = plan_->hitEffectTargetNames;
    AddExtraHitEffects(*caster);
}

void Skill::AddExtraHitEffects(const AvatarBase& caster) {
    const ComponentSkill& skills = *caster.GetSkillComponent();
    for (const auto& [name, level] : skills.MoreHitEffectCaster()) {
        if (!name.empty()) hitEffectCasterNames_.push_back(name);
    }
    for (const auto& [name, level] : skills.MoreHitEffectTarget()) {
        // A name already in the target list is not added again, while the caster's list above may
        // hold repeats. An added healing effect makes the whole cast count as healing.
        if (name.empty() || Holds(hitEffectTargetNames_, name)) continue;
        hitEffectTargetNames_.push_back(name);
        hotSkill_ = hotSkill_ || IsHealingEffect(name);
    }
}

void Skill::UnInitialize() {
    // Several paths can end a cast, and a second call must not put the object into the pool twice.
    if (!inUse_) return;
    inUse_ = false;
    casterRef_ = nullptr;
    targetAvatarRefs_.clear();
    data_ = nullptr;
    plan_ = nullptr;
    perfectTarget_ = nullptr;
    skillTrigger = nullptr;
    hitEventIndex_ = 0;
    skillStartForward_ = engine::kUp;
    // Comes last, since the object may be handed out again once it is back in the pool.
    Release();
}

void Skill::ReturnToPool() {
    CacheManager::GetInstance().FreeSkill(shared_from_this());
}

// The cast stays initialised even when the answer is false, so the caller has to call
// UnInitialize.
bool Skill::CheckConditionBeforeSkillStart(const std::string& skillName, AvatarBase* caster) {
    Initialize(skillName, caster);
    return CheckUseCondition(false);
}

bool Skill::CheckUseCondition(bool hitPhase) const {
    const AvatarBase* caster = GetAvatar();
    if (!data_ || !caster || caster->IsDead()) return false;
    // A hit skips these tests: the costs were paid at the start, and the running skill itself
    // counts as cooling down, so its own hit would be refused.
    return hitPhase || (!caster->GetSkillComponent()->IsInCD(data_.get()) && CanPay(*caster, *plan_));
}

bool Skill::SkillStart(const engine::Vec3& forward, AvatarBase* perfectTarget) {
    // UnInitialize does not empty these lists, so leftovers of an earlier use could otherwise be
    // destroyed when this start fails.
    effectBehList_.clear();
    skillSoundBehList_.clear();
    perfectTarget_ = Hold(perfectTarget);
    skillStartForward_ = forward;
    return DoSkillAndCreateSkillEffect(Phase::Fire);
}

bool Skill::SkillHit() {
    const AvatarBase* caster = GetAvatar();
    // Unless the row locks the rotation, the hit goes where the caster faces now and not where it
    // aimed at the start.
    if (!isLockRot_ && caster && caster->Owner()) skillStartForward_ = caster->Owner()->Forward();
    return DoSkillAndCreateSkillEffect(Phase::Hit);
}

bool Skill::DoSkillAndCreateSkillEffect(Phase phase) {
    const Busy busy(*this);
    AvatarBase* caster = GetAvatar();
    // Targets are gathered anew for each phase, so the hit may strike other units than the start
    // did.
    if (data_ && caster) SetTargetAvatars(*caster);
    // CheckUseCondition refuses a missing caster, which is why the second half may dereference it.
    if (!CheckUseCondition(phase == Phase::Hit) || (targetAvatarRefs_.empty() && NeedsTargets(*caster))) {
        SkillEnd(true);
        return false;
    }

    // Counts the phases of this cast: the start makes it 1, the first hit 2.
    ++hitEventIndex_;
    if (phase == Phase::Hit) {
        if (!targetAvatarRefs_.empty() && caster->IsLocalHero()) ShakeCameraOnHit();
        WalkTargets(*caster, Phase::Hit);
        return true;
    }

    Cost(*caster);
    StartEffectOnAvatar(*caster, *caster, plan_->fireEffectCasterNames, Phase::Fire, false);
    // Without fire effects for targets the walk is left out, so the start makes no hit check and
    // interrupts nobody.
    if (!plan_->fireEffectTargetNames.empty()) WalkTargets(*caster, Phase::Fire);
    if (GetAvatar()) {
        caster->GetSkillComponent()->OnSkillStart(shared_from_this());
    } else {
        // The cast has done its work, and that work destroyed the caster.
        UnInitialize();
    }
    return true;
}

void Skill::Cost(AvatarBase& caster) const {
    for (const auto& [key, amount] : plan_->attrCost) {
        // A cost of 30 is applied as a change of -30.
        caster.GetAttrComponent()->ModifyAttr(key, -static_cast<float>(amount),
                                              eAttributeChangeType::damage_Normal);
    }
    for (const auto& [item, amount] : plan_->itemCost) {
        caster.GetInventoryComponent()->ItemBag()->RemoveItem(item, amount);
    }
}

// An effect can end this very cast, by killing its caster for one; the walk then stops.
void Skill::WalkTargets(AvatarBase& caster, Phase phase) {
    const int last = static_cast<int>(targetAvatarRefs_.size()) - 1;
    // The entry whose effects are not muted as repeats. It moves on until it has left the last entry.
    int leader = last;
    // UnInitialize empties targetAvatarRefs_, so inUse_ has to be tested before the next entry is
    // read.
    for (int index = last; index >= 0 && inUse_; --index) {
        AvatarBase* target = targetAvatarRefs_[index].Get();
        if (!IsTargetBelongToFactionAssist(&caster, target, plan_->factionAssist)) continue;
        // A target that dodges is neither interrupted nor made the leader.
        if (!Hits(caster, *target)) continue;
        if (IsOnOtherSide(caster, *target)) {
            // With three opposing targets that are all hit, entry 2 leaves the leader at 2 and
            // entry 1 moves it to 1, so both start unmuted. Entry 0 finds the leader at 1 and is
            // muted.
            if (leader == last) leader = index;
            TryInterrupt(*target);
        }
        if (phase == Phase::Fire) {
            StartEffectOnAvatar(caster, *target, plan_->fireEffectTargetNames, phase, index != leader);
        } else {
            StartHitEffects(caster, *target, index != leader);
        }
    }
}

bool Skill::Hits(AvatarBase& caster, AvatarBase& target) const {
    // A skill that hits absolutely makes no hit check at all. A miss sends two messages, one led
    // by the target and one by the caster.
    if (data_->absolutelyHit() || target.GetAttrComponent()->HitCheck(&caster, 0)) return true;
    Messenger::Broadcast(Messenger::eEvent::dodge, &target, target.position());
    Messenger::Broadcast(Messenger::eEvent::dodgeAttack, &caster, &target);
    return false;
}

void Skill::TryInterrupt(AvatarBase& target) const {
    ComponentSkill& skills = *target.GetSkillComponent();
    // Both sides must agree: this skill needs the interrupting priority, and the target's running
    // skill the one that gives way. Any other value on either side lets that skill go on.
    if (!skills.IsSkillUsing() || exrData_->hitPrior != kInterruptPriority) return;
    if (skills.GetUsingSkill()->exrData_->hittedPrior != kInterruptPriority) return;
    // ReportBreak reads this flag once the hit effects have started.
    skills.skillbeBroken = true;
    skills.CancelSkill();
}

void Skill::StartHitEffects(AvatarBase& caster, AvatarBase& target, bool sameEffectDisabled) {
    StartEffectOnAvatar(caster, caster, hitEffectCasterNames_, Phase::Hit, sameEffectDisabled);
    // The caster's effects may have ended the cast, and plan_ is then null, so this test must
    // precede its use below. Returning here also leaves a break unreported.
    if (!inUse_ || hitEffectTargetNames_.empty()) return;
    // The caster's own effects may have changed its side.
    if (IsTargetBelongToFactionAssist(&caster, &target, plan_->factionAssist)) {
        StartEffectOnAvatar(caster, target, hitEffectTargetNames_, Phase::Hit, sameEffectDisabled);
    }
    ReportBreak(caster, target);
}

void Skill::StartEffectOnAvatar(AvatarBase& caster, AvatarBase& unit, const Names& names, Phase phase,
                                bool sameEffectDisabled) {
    if (names.empty()) return;
    // A cast without its row starts nothing, but a missing effect row is still reported.
    const bool admitted = data_ && (&unit == &caster || TakesTargetEffects(caster, unit));

    // All are prepared before any starts, so that each records the caster as it was.
    std::vector<std::shared_ptr<SkillEffectBase>> effects;
    for (const std::string& name : names) {
        const auto row = SkillEffectInfo::datasByName()[name];
        if (!row) {
            engine::Log::Error("SkillEffectInfo找不到效果" + name + "的数据");
        } else if (admitted) {
            if (auto effect = PrepareEffect(*row, caster, unit)) effects.push_back(std::move(effect));
        }
    }
    for (const auto& effect : effects) {
        // An effect started earlier in this loop may have ended the cast. The remaining ones are
        // then given back without being started.
        if (data_) {
            effect->Start(&unit, sameEffectDisabled, phase == Phase::Hit);
        } else {
            effect->UnInitialize();
        }
    }
}

bool Skill::TakesTargetEffects(const AvatarBase& caster, const AvatarBase& unit) const {
    const std::string& own = caster.GetFactionComponent()->CurFaction();
    const std::string& other = unit.GetFactionComponent()->CurFaction();
    // The unit's faction must pass both filters, and an empty filter lets everyone through. With
    // only "enemy" in factionAssist, a friendly unit gets nothing; words other than these two
    // match nobody.
    if (!plan_->useFaction.empty() && !Holds(plan_->useFaction, other)) return false;
    return plan_->factionAssist.empty() ||
           std::ranges::any_of(plan_->factionAssist, [&](const std::string& word) {
               return (word == "friend" && ComponentFaction::IsFriend(own, other)) ||
                      (word == "enemy" && ComponentFaction::IsEnemy(own, other));
           });
}

std::shared_ptr<SkillEffectBase> Skill::PrepareEffect(const SkillEffectInfo& row, AvatarBase& caster,
                                                      AvatarBase& unit) const {
    std::shared_ptr<SkillEffectBase> effect = CacheManager::GetInstance().GetFreeSkillEffect(row.name());
    if (!effect) return nullptr;

    EffectCasterData casterData;
    casterData.RecordCaster(caster);
    casterData.parentSkillData = data_;
    casterData.SetDirectCastTrans(unit.Owner());
    casterData.skillForward = skillStartForward_;
    casterData.skillOrginPos = targetOrginPos_;
    // This is the unit the effect is prepared for, while the position below belongs to the target
    // named when the cast started, or is zero without one.
    casterData.skillPerfectTargetRef = &unit;
    casterData.skillPerfectTargetPos = perfectTarget_ ? perfectTarget_->position() : engine::kZero;
    casterData.damageType = row.DamageTypeEnum();
    casterData.damageSourceType = row.damageSource();
    // Every type but active counts as passive here, the summoner type included.
    const bool passive = skillType_ != eSkillType::active;
    return effect->Initialize(std::move(casterData), passive, exrData_) ? effect : nullptr;
}

void Skill::SkillEnd(bool failed) {
    if (!inUse_) return;
    // OnSkillEnd drops the component's hold on this cast, so something has to keep the object
    // alive until the end of this method.
    const Busy busy(*this);
    const auto visuals = std::exchange(effectBehList_, {});
    const auto sounds = std::exchange(skillSoundBehList_, {});
    // Only a failed cast takes its visuals and sounds down with it; after a normal end they are
    // left to themselves.
    if (failed) {
        for (const auto& visual : visuals) {
            if (visual) visual->DoDestroy();
        }
        for (const auto& sound : sounds) {
            if (sound) sound->DeleteThis();
        }
    }
    // The report has to come before UnInitialize, because OnSkillEnd still reads the skill's name
    // from the row.
    if (AvatarBase* caster = GetAvatar(); caster && data_) {
        if (skillFlag_ == eActiveSkillFlag::FLAG_PERSONALITY) caster->GetActionComponent()->ResumeTrigger();
        caster->GetSkillComponent()->OnSkillEnd(*this, failed);
    }
    UnInitialize();
}

void Skill::DoInitBUffSkill(const Names& effectNames) {
    if (AvatarBase* caster = GetAvatar())
        StartEffectOnAvatar(*caster, *caster, effectNames, Phase::Fire, false);
}

// Does all its work in one go, without a hit phase. It calls neither OnSkillStart nor SkillEnd, so
// the unit's running cast is not disturbed and this object stays initialised for another run.
bool Skill::DoPSkillEffect() {
    AvatarBase* caster = GetAvatar();
    if (!caster || !caster->Owner()) {
        DebugManager::LogWarning("avatar has not created while  DoPSkillEffect");
        return false;
    }
    skillStartForward_ = caster->Owner()->Forward();
    if (!data_) return false;
    SetTargetAvatars(*caster);
    if (!CheckUseCondition(false)) return false;

    const Busy busy(*this);
    // An effect may end the cast and set plan_ to null, so the plan is held by reference for the
    // rest of the method.
    const SkillPlan& plan = *plan_;
    Cost(*caster);
    StartEffectOnAvatar(*caster, *caster, plan.fireEffectCasterNames, Phase::Fire, false);
    // The size is read anew each time round: if an effect ends the cast, the list is emptied and
    // the loop stops.
    for (size_t index = 0; index < targetAvatarRefs_.size(); ++index) {
        AvatarBase* target = targetAvatarRefs_[index].Get();
        // The hit check comes before the test for effects, so dodges are announced even when there
        // is nothing to start.
        if (!target || !Hits(*caster, *target) || plan.fireEffectTargetNames.empty()) continue;
        StartEffectOnAvatar(*caster, *target, plan.fireEffectTargetNames, Phase::Fire, false);
        ReportBreak(*caster, *target);
    }
    return true;
}

// Recorded so that SkillEnd can destroy the visual if the cast fails.
void Skill::AddEffectBehInThisSkillList(EffectBehaviour* effect) {
    effectBehList_.emplace_back(effect);
}

void Skill::AddSkillSoundBehInThisSkillList(SkillSoundBehaviour* sound) {
    skillSoundBehList_.emplace_back(sound);
}

}  // namespace Tavrin
