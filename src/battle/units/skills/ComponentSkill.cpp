/*
 * Starts skills by name and keeps the state around the one running cast: cooldowns, queued
 * follow-ups, the combo keep time and hit-stun. UseSkill takes a Skill from CacheManager, has it
 * check its own conditions and passes it to RealStartSkill. The cast reports back through
 * OnSkillStart, which records it in usingSkill_, and OnSkillEnd, which clears it. Effects run
 * inside these calls and can end or cancel the cast, so usingSkill_ and the queues have to be
 * tested again after them.
 */
#include "battle/units/skills/ComponentSkill.h"

#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/scene/view/ShakeBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/CacheManager.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/Skill.h"
#include "battle/units/skills/SkillPlan.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "core/util/Utility.h"
#include "data/records/skill/SkillInfo.h"

namespace Tavrin {
namespace {

// How long after a cast its combo may go on.
constexpr float kSkillEndKeepSeconds = 0.3f;
// Given for a name that has no row. It is not remembered, so such a name is looked up again at the
// next call.
constexpr float kUnknownSkillCooldown = 100;

}  // namespace

bool ComponentSkill::Initialize(AvatarBase* unit) {
    bNeedTick = true;
    return ComponentBase::Initialize(unit);
}

// LoadSummonerSkill rebuilds the cost table that LoadLearnedSkill built without the summoner
// skill. The initial buff is cast last, when the learned skills and triggers are in place.
void ComponentSkill::OnPostInit() {
    LoadLearnedSkill();
    LoadLearnedPSkill();
    LoadSummonerSkill();
    LoadAndDoInitSkillEffect();
}

void ComponentSkill::Update() {
    UpdateEffects();
    CountDownKeepTime();
}

void ComponentSkill::OnDestroy() {
    RemoveTriggers();
    CloseEffects();
    // The member is emptied before the cast is released. UnInitialize is used instead of SkillEnd,
    // so no end of skill is reported or broadcast for a unit that is going away.
    if (const auto running = std::exchange(usingSkill_, nullptr)) running->UnInitialize();
}

void ComponentSkill::UpdateBuffAttr() {
    GetAvatar()->GetAttrComponent()->UpdateTotalAttr();
}

// Casting

bool ComponentSkill::UseSkill(std::string name, bool useDefaultForward, AvatarBase* perfectTarget) {
    AvatarBase* unit = GetAvatar();
    if (name.empty() || isHitted_ || !AvatarBase::IsValid(unit)) return false;
    // The attempt uses up the request at the head of the queue, even if the cast is refused below.
    if (!selectedSkillNames_.empty() && selectedSkillNames_.front() == name) selectedSkillNames_.pop_front();
    if (usingSkill_)
        DebugManager::LogError("use skill " + name + ",but skill is using:" + GetUsingSkillName());
    if (useDefaultForward) SetSkillDefaultForward();

    // The check initialises the pooled cast even when it refuses it, so a cast that does not go on
    // to RealStartSkill has to be handed back with UnInitialize.
    const std::shared_ptr<Skill> skill = CacheManager::GetInstance().GetFreeSkill();
    const bool allowed = skill->CheckConditionBeforeSkillStart(name, unit);
    const bool waits = allowed && unit->IsLocalHero() && skill->SkillType() == eSkillType::summoner;
    if (allowed && !waits) return RealStartSkill(skill, perfectTarget);
    skill->UnInitialize();
    // While the wait lasts, the first request returns true and a second one returns false.
    return waits && WaitForSummonerSkill();
}

bool ComponentSkill::UseSkill(const engine::Vec3& direction, std::string name, AvatarBase* perfectTarget) {
    SetSkillForward(direction);
    // Passing false keeps the direction just set from being replaced by the body's own.
    return UseSkill(std::move(name), false, perfectTarget);
}

// The player's summoner skill pauses the game, once until another skill starts.
bool ComponentSkill::WaitForSummonerSkill() {
    if (isWaitingInSumSkill_) return false;
    isWaitingInSumSkill_ = true;
    GameManager::GetInstance().SetPause(true);
    return true;
}

bool ComponentSkill::RealStartSkill(const std::shared_ptr<Skill>& skill, AvatarBase* perfectTarget) {
    AvatarBase& unit = *GetAvatar();
    // The cast may have ended, and forgotten these, by the time it has started.
    const std::shared_ptr<SkillInfo> row = skill->data();
    const bool heals = skill->HotSkill();

    // The wait ends with the attempt, whether or not the cast then starts.
    isWaitingInSumSkill_ = false;
    if (!skill->SkillStart(skillForward_, perfectTarget)) return false;
    // A started cast closes the keep time of the one before it, so one ended cast cannot be
    // followed up twice.
    ClearSkillEndKeepTimeInfo();
    unit.GetEventComponent()->Broadcast<eLocalEvent::useSkill>(row->name());
    if (heals && unit.Owner()) unit.Owner()->GetOrAddComponent<ShakeBehaviour>();
    return true;
}

// A unit without a passive skill has an empty name here, which UseSkill refuses.
void ComponentSkill::UsePassiveSkill() {
    UseSkill(passiveSkillName_);
}

// Without a body the direction set earlier stays in force.
void ComponentSkill::SetSkillDefaultForward() {
    if (const auto& body = GetAvatar()->Owner()) skillForward_ = body->Right();
}

// Called by the cast after its fire effects have run, so those effects do not yet find it in
// usingSkill_, and the cooldown counts from after them.
void ComponentSkill::OnSkillStart(std::shared_ptr<Skill> skill) {
    AvatarBase& unit = *GetAvatar();
    usingSkill_ = std::move(skill);
    UpdateCD(usingSkill_->data()->name());
    if (unit.Behaviour()) unit.Behaviour()->StartUseSkillTimer();
    // The pause is paired with ResumeTrigger in Skill::SkillEnd, which tests the same flag.
    if (usingSkill_ && usingSkill_->SkillFlag() == eActiveSkillFlag::FLAG_PERSONALITY) {
        unit.GetActionComponent()->PauseTrigger();
    }
}

// A hit moment that arrives after the cast has ended is ignored.
void ComponentSkill::CheckSkillHit() {
    if (usingSkill_) usingSkill_->SkillHit();
}

void ComponentSkill::CheckSkillEnd() {
    // The stun has to be lifted first, because EndSkill may start an extra skill and UseSkill
    // refuses a stunned unit.
    OnHittedEnd();
    EndSkill();
}

void ComponentSkill::EndSkill() {
    if (!usingSkill_) return;
    // The name must be taken before SkillEnd, which clears usingSkill_ through OnSkillEnd. If an
    // extra skill starts below, RealStartSkill drops this keep time again.
    SetSkillEndKeepTime(usingSkill_->exrData()->SkillName);
    usingSkill_->SkillEnd(false);
    if (nameOfextraSkill_.empty()) return;
    UseSkill(nameOfextraSkill_.front());
    // The entry goes even if its cast was refused. The second test is needed because starting a
    // cast can clear the queue, for instance through CancelSkill.
    if (!nameOfextraSkill_.empty()) nameOfextraSkill_.pop_front();
}

void ComponentSkill::OnSkillEnd(const Skill& skill, bool failed) {
    AvatarBase& unit = *GetAvatar();
    // A cast refused at its start ends as failed without ever having been recorded here, so a
    // mismatch is an error only for a normal end.
    if (!failed && &skill != usingSkill_.get()) DebugManager::LogError("using skill is not the end skill.");
    usingSkill_ = nullptr;
    if (unit.Behaviour()) unit.Behaviour()->OnCastEnded();
    unit.Agent()->AnimSetBool("UseSkill", false);
    if (unit.IsHero()) unit.GetEventComponent()->Broadcast<eLocalEvent::skillEnd>(skill.data()->name());
}

// Extra skills and the keep time go too, so nothing follows a cancelled cast. The requests in
// selectedSkillNames_ stay.
void ComponentSkill::CancelSkill() {
    if (usingSkill_) usingSkill_->Cancel();
    GetAvatar()->GetActionComponent()->CancelQueAnim();
    nameOfextraSkill_.clear();
    ClearSkillEndKeepTimeInfo();
    usingSkill_ = nullptr;
}

std::string ComponentSkill::GetUsingSkillName() const {
    return usingSkill_ && usingSkill_->data() ? usingSkill_->data()->name() : std::string();
}

bool ComponentSkill::IsTransformSkill() const {
    const std::string name = GetUsingSkillName();
    return name == "Transform" || name == "TransformHit" || name == "Reality";
}

// Extra and selected skills

void ComponentSkill::AddaNewSkill(const std::string& name, const std::string& type) {
    if (type == "1") {
        nameOfextraSkill_.push_back(name);
    } else if (type == "2") {
        // Otherwise UseSkill would refuse the new skill of a stunned unit. A type other than "1"
        // or "2" does nothing.
        OnHittedEnd();
        nameOfextraSkill_.clear();
        UseSkill(name);
    }
}

// A refused skill keeps its place at the front for the next call, whereas EndSkill drops it.
bool ComponentSkill::CheckExtraSkill() {
    if (usingSkill_ || nameOfextraSkill_.empty() || !UseSkill(nameOfextraSkill_.front())) return false;
    if (!nameOfextraSkill_.empty()) nameOfextraSkill_.pop_front();
    return true;
}

void ComponentSkill::DequeueSelectedSkill() {
    if (!selectedSkillNames_.empty()) selectedSkillNames_.pop_front();
}

std::string ComponentSkill::GetSelectedSkillName() const {
    return selectedSkillNames_.empty() ? GetDefaultSkillName() : selectedSkillNames_.front();
}

// Cooldowns, costs and range

bool ComponentSkill::IsInCD(const SkillInfo* skill) {
    if (!skill) return true;
    const std::string& name = skill->name();
    if (usingSkill_ && usingSkill_->exrData()->SkillName == name) return true;
    const float* lastUse = cooldowns_.SkillUseTimeDict.Find(name);
    // With a last use at 12 and a cooldown of 5, the skill is cooling down at 16, since 4 < 5, and
    // ready at 17. A skill that was never used is ready.
    return lastUse && GameBehaviour::pvpTime() - *lastUse < GetSetSkillCD(name);
}

float ComponentSkill::GetSetSkillCD(const std::string& name) {
    // The remembered value holds until its entry is erased, so a change that affects the cooldown
    // shows only after that.
    if (const auto* known = cooldowns_.BaseSkillCDTimeDict.Find(name)) return known->seconds;
    const auto row = SkillInfo::byName()[name];
    return row ? cooldowns_.Remember(name, SkillInfo::GetCoolDown(row.get(), GetAvatar()))
               : kUnknownSkillCooldown;
}

void ComponentSkill::UpdateCD(const std::string& name) {
    // Called only to have the base cooldown worked out and remembered at the moment of use.
    GetSetSkillCD(name);
    cooldowns_.SkillUseTimeDict[name] = GameBehaviour::pvpTime();
}

// With false, the summoner skill keeps both its last use and its length, so reloading the active
// skills does not make it ready early.
void ComponentSkill::ClearCDDict(bool clearSummonSkillCD) {
    const auto clear = [&](auto& times) {
        for (const std::string& name : times.Keys()) {
            if (clearSummonSkillCD || name != usingSummonSkillName_) times.erase(name);
        }
    };
    clear(cooldowns_.SkillUseTimeDict);
    clear(cooldowns_.BaseSkillCDTimeDict);
}

// Only the first normal attack is worked out anew.
void ComponentSkill::OnAtkSpeedChanged() {
    for (const std::string& name : cooldowns_.BaseSkillCDTimeDict.Keys()) {
        const auto row = SkillInfo::byName()[name];
        if (row && row->flag() == static_cast<int>(eActiveSkillFlag::FlAG_NORMAL)) {
            // Erasing is enough, as the next GetSetSkillCD works the value out again. The time of
            // last use stays, so a cooldown under way is measured against the new length.
            cooldowns_.BaseSkillCDTimeDict.erase(name);
            return;
        }
    }
}

bool ComponentSkill::IsTheSkillEnoughToCost(const std::string& name) const {
    const auto costly = costlySkills_.find(name);
    // A name missing from the table counts as affordable, and the table is filled for heroes only.
    // Item costs are not looked at here; the cast checks them itself when it starts.
    return costly == costlySkills_.end() || SkillPlan::Of(*costly->second).HasAttributesFor(*GetAvatar());
}

bool ComponentSkill::IsInSkillRange(const engine::Vec3& target, float useRange, float targetRadius,
                                    float selfRadius) const {
    // The gap is measured between the edges: a distance of 10 with radii 1 and 2 leaves 7, which
    // is inside a range of 8 but not inside one of 7.
    return Utility::Distance(GetAvatar()->position(), target) - targetRadius - selfRadius < useRange;
}

bool ComponentSkill::IsTargetInPosRange(const engine::Vec3& a, const engine::Vec3& b, float range) {
    return Utility::Distance(a, b) < range;
}

// Combos

int ComponentSkill::GetSkillGroup(const std::string& name) {
    const auto row = SkillInfo::byName()[name];
    return row ? row->groupid() : kNoGroup;
}

// Reads currentGroupID_, so the group must be set first. In a chain of three, 1 leads to place 2,
// and 2 wraps round to place 0. A gap yields "", which UseSkill refuses.
std::string ComponentSkill::GetNextSkillName(int lastSubId) const {
    const auto group = learnedGroupSkills_.find(currentGroupID_);
    if (currentGroupID_ == kNoGroup || group == learnedGroupSkills_.end()) return {};
    const std::vector<std::string>& chain = group->second;
    const size_t next = static_cast<size_t>(lastSubId) + 1;
    return chain[next < chain.size() ? next : 0];
}

bool ComponentSkill::isAtThisSkillEndKeepTime(int group) const {
    return isAtSkillEndKeepTime() && GetSkillGroup(skillEndTimeLastSkillName_) == group;
}

void ComponentSkill::SetSkillEndKeepTime(std::string skillName) {
    skillEndTimeLastSkillName_ = std::move(skillName);
    skillEndKeepTimer_ = kSkillEndKeepSeconds;
}

void ComponentSkill::CountDownKeepTime() {
    // The time stands still while a cast runs. The kept name, not the timer, marks the keep time
    // as open, so running out has to clear the name.
    if (usingSkill_ || !isAtSkillEndKeepTime()) return;
    skillEndKeepTimer_ -= GameBehaviour::delt();
    if (skillEndKeepTimer_ <= 0) ClearSkillEndKeepTimeInfo();
}

void ComponentSkill::CheckToUseNextSkillInSkillEndKeepTime(int groupId, bool useDefaultForward) {
    if (GameManager::LevelSys().bPause || groupId == kNoGroup || !isAtSkillEndKeepTime()) return;
    const auto kept = SkillInfo::byName()[skillEndTimeLastSkillName_];
    if (!kept) return;

    // Must come before GetNextSkillName, which looks in this group.
    currentGroupID_ = groupId;
    if (groupId == kept->groupid()) {
        // If the kept skill has place 0 in the requested group, the skill at place 1 is cast.
        UseSkill(GetNextSkillName(kept->groupsubid()), useDefaultForward);
    } else if (const auto own = learnedGroupSkills_.find(kept->groupid()); own != learnedGroupSkills_.end()) {
        // Asking for another group starts the kept skill's own chain again.
        UseSkill(own->second.front(), useDefaultForward);
    }
}

// Hit-stun

void ComponentSkill::OnHitted(AvatarBase* caster) {
    AvatarBase& unit = *GetAvatar();
    if (caster && unit.Owner()) {
        const engine::Vec3 from = caster->position();
        // The unit's own height is used, so that it turns towards the caster without tilting.
        unit.Owner()->LookAt({from.x, unit.position().y, from.z});
    }
    isHitted_ = true;
    unit.Agent()->AnimSetBool("IsHitted", true);
    unit.GetEventComponent()->Broadcast<eLocalEvent::hitted>();
}

void ComponentSkill::OnHittedEnd() {
    // Lets callers end the stun without asking first; the animator is touched only if there was
    // one.
    if (!isHitted_) return;
    isHitted_ = false;
    GetAvatar()->Agent()->AnimSetBool("IsHitted", false);
}

}  // namespace Tavrin
