/*
 * Runs an object that a skill summons, such as a projectile or a lasting area. Init stores the
 * start parameters, reads the row and places the object; StartShoot frees it from its socket and
 * sets it moving. TickUpdate then calls the movement step while move is set, and afterwards
 * strikes once or lingers and strikes at intervals. Each strike goes through OnHurt, which starts
 * the effects named in the row on the caster and on the unit hit. Units are looked up and tested
 * again between steps, since an effect can destroy them.
 */
#include "battle/scene/summon/SummonBehaviourBase.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "base/Text.h"
#include "battle/scene/effects/EffectBehaviour.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/CacheManager.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/AudioMgr.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/util/Utility.h"
#include "data/records/skill/SkillEffectInfo.h"
#include "data/records/skill/SkillInfo.h"
#include "data/records/skill/SummonObjectInfo.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/animation/BoneFollower.h"
#include "kit/particles/ParticleSystem.h"
#include "kit/tween/Ease.h"

namespace Tavrin {
namespace {

using engine::SceneObject;
using engine::Time;
using engine::Vec3;

constexpr float kSpeedRampTime = 0.5f;
constexpr float kTailFadeTime = 4;
constexpr char kTargetEffects[] = "skillEffectTarget";

bool IsGoneOrDead(const AvatarBase* unit) {
    return !unit || unit->IsDead();
}

// Detached first, since Die destroys the summoned object's node right afterwards and would take
// the tail with it.
void LeaveToFade(SceneObject& tail) {
    tail.SetParent(nullptr);
    engine::Destroy(&tail, kTailFadeTime);
}

}  // namespace

void SummonBehaviourBase::Describe(engine::Fields& fields) {
    CustomBehaviour::Describe(fields);
    fields.Asset("clipOnHit", clipOnHit, "sound");
    fields.Optional("parentAgent", parentAgent);
}

// Without a caster or a row the object is destroyed at once, and the caller must not go on using
// it. Otherwise casterData_ is filled here as the template that CreateEffect copies for its
// effects.
void SummonBehaviourBase::Init(AvatarBase* caster, const SummonObjectParameters& start) {
    if (!caster || !start.info) return engine::DestroyImmediate(&Node());
    start_ = start;
    casterRef_ = caster;
    casterData_.RecordCaster(*caster);
    if (start.skillExrData) casterData_.parentSkillData = SkillInfo::byName()[start.skillExrData->SkillName];
    casterData_.skillForward = start.ownerEffectskillForward;
    casterData_.skillPerfectTargetRef = start.ownerEffectskillPerfectTargetRef;
    casterData_.skillPerfectTargetPos = start.ownerEffectskillPerfectTargetPos;
    ReadRow();
    PlaceAtSocket(*caster);
}

void SummonBehaviourBase::ReadRow() {
    const SummonObjectInfo& row = *start_.info;
    fullSpeed_ = row.getFloatVal("speed") / kBattleDistancePerUnit;
    strikeRange_ = row.getIntVal("tickRange");
    followTarget_ = row.getIntVal("followTarget") != 0;
    tickDuration_ = row.getFloatVal("duration");
    tickTimeInterval_ = row.getFloatVal("interval");

    const std::vector<std::string> deadEnd = base::Split(row.getStrVal("deadEnd"), '|');
    // A cell of "1|0" ends the object with its caster but not with its target; a cell without
    // exactly two parts turns both rules off.
    destroyWhenCasterDie_ = deadEnd.size() == 2 && deadEnd[0] == "1";
    destroyWhenTargetDie_ = deadEnd.size() == 2 && deadEnd[1] == "1";

    for (const std::string& entry : base::SplitNonEmpty(row.getStrVal("extra"), '#')) {
        const std::vector<std::string> pair = base::Split(entry, '|');
        // A cell of "a|1#b|2" gives two entries. A part that is not a pair is passed over, and for
        // a repeated key the first value stands.
        if (pair.size() == 2 && !extraDict_.try_emplace(pair[0], pair[1]).second) {
            DebugManager::LogError("summonObject " + row.name() + " repeats the extra key " + pair[0]);
        }
    }
}

// Without a socket name the object is put at the caster's position and keeps its parent. With one
// it hangs on the bone until StartShoot gives it another parent. A name that is not found is
// logged, and the node stays where it was.
void SummonBehaviourBase::PlaceAtSocket(const AvatarBase& caster) {
    const std::string& socketName = start_.info->getStrVal("socketName");
    if (socketName.empty()) return Node().SetPosition(caster.position());

    const auto socket = Utility::SearchHierarchyForBone(caster.Owner(), socketName);
    if (!socket) return DebugManager::LogError("BulletBehaviour : cannot find socket : " + socketName);
    if (const auto mirror = socket->GetComponent<kit::MirrorWithSkeleton>()) mirror->Refresh();
    Node().SetParent(socket);
    Node().ResetLocalTransform();
}

void SummonBehaviourBase::StartShoot(AvatarBase* /*target*/) {
    // Taken before the change of parent, while the object is still at its starting place.
    initPos = Node().Position();
    Node().SetParent(AvatarManager::GetInstance().BulletRoot);
    move = true;
    PostStartShoot();
}

void SummonBehaviourBase::TickUpdate() {
    if (!start_.info) return;  // It was placed by something other than a skill.
    if (move) TickOnMovement();
    // move is read again here: a movement step that clears it lets the object arrive in the same
    // tick, unless that step has destroyed it.
    if (!move && !IsDestroyed()) TickOnArrived();
    if ((destroyWhenCasterDie_ && IsGoneOrDead(pCaster())) ||
        (destroyWhenTargetDie_ && IsGoneOrDead(skillPerfectTarget()))) {
        Die();
    }
}

// This base step neither moves the object nor clears move, so with it alone the object never
// arrives.
void SummonBehaviourBase::TickOnMovement() {
    engine::Log::Warning("MoveTick is not implemented!!!");
}

void SummonBehaviourBase::TickOnArrived() {
    // A duration of 0 means one strike and the end. Linger calls Die in the tick in which the time
    // runs out, so a used-up duration is not taken for that 0.
    if (tickDuration_ != 0) return Linger();
    OnHit();
    Die();
}

// Strikes at most once in a frame.
void SummonBehaviourBase::Linger() {
    if (followTarget_ && skillPerfectTarget()) Node().SetPosition(AimPoint());
    if (tickTimeInterval_ > 0) {
        tickTimer_ += GameBehaviour::delt();
        if (tickTimer_ >= tickTimeInterval_) {
            // Keeps the remainder. With an interval of 0.5 and ticks of 0.2, the strike comes at
            // 0.6 and the timer goes on from 0.1, so the rate holds over time.
            tickTimer_ -= tickTimeInterval_;
            AOEDamage();
        }
    }
    tickDuration_ -= GameBehaviour::delt();
    if (tickDuration_ <= 0) Die();
}

void SummonBehaviourBase::OnHit() {
    Explore(Node().Position());
    if (strikeRange_ != 0) {
        AOEDamage();
    } else {
        MonoDamage();
    }
}

void SummonBehaviourBase::MonoDamage() {
    if (clipOnHit) AudioMgr::playSound(clipOnHit);
    if (const AvatarBase* target = skillPerfectTarget()) OnHurt(target->Behaviour());
}

// The row's target rules are judged from the aimed unit, so the area stops striking when that unit is gone.
void SummonBehaviourBase::AOEDamage() {
    StartOnCaster("skillEffectCasterTick", false);
    // Looked up after the caster's effects have started, as these may have removed the unit.
    AvatarBase* aimed = skillPerfectTarget();
    if (!AvatarBase::IsValid(aimed)) return;

    const AvatarManager& units = AvatarManager::GetInstance();
    const Vec3 centre = Node().Position();
    AvatarManager::Targets targets;
    if (followTarget_) {
        units.GetAvatarRefInLine(aimed, centre, strikeRange_, false, targets, maxCount(), start_.info.get(),
                                 "", false);
    } else {
        units.GetAvatarRefInLine(centre, strikeRange_, false, targets, maxCount(), start_.info.get(), "",
                                 aimed->wayId(), aimed->GetFactionComponent()->CurFaction(), false);
    }
    for (const AvatarRef& target : targets) {
        // An earlier hit in this loop may have destroyed a unit that comes later in the list.
        if (target) OnHurt(target->Behaviour());
    }
}

bool SummonBehaviourBase::ValidTarget(const AvatarBehaviour* hittedAvatar) const {
    return hittedAvatar && hittedAvatar->Avatar() && hittedAvatar->Avatar()->Owner() && pCaster();
}

AvatarBehaviour* SummonBehaviourBase::TouchedTarget(const engine::Collider& other) const {
    AvatarBehaviour* view = other.GetComponent<AvatarBehaviour>();
    // Leaves out the unit struck last, so that touching it again does not count. Only that one is
    // remembered: after one unit and then another, the first can be touched again.
    return ValidTarget(view) && view->Avatar() != pHittedTarget_.Get() ? view : nullptr;
}

void SummonBehaviourBase::OnHurt(AvatarBehaviour* hittedAvatar) {
    pHittedTarget_ = {};
    if (!ValidTarget(hittedAvatar)) return;
    AvatarBase* target = hittedAvatar->Avatar();
    pHittedTarget_ = target;

    StartOnCaster("skillEffectCaster");
    if (!pCaster()) return;  // Its own effects have destroyed it.
    const Effects effects = CreateEffect(kTargetEffects);
    for (const auto& effect : effects | std::views::reverse) {
        if (effect) {
            effect->Start(target, false, true);
        } else {
            DebugManager::LogError("there maybe no data of name " + start_.info->getStrVal(kTargetEffects) +
                                   " in skilleffect.xls but write in SummonObject.xls");
        }
    }
}

void SummonBehaviourBase::StartOnCaster(const char* column, bool lastFirst) const {
    AvatarBase* caster = pCaster();
    if (!AvatarBase::IsValid(caster)) return;
    Effects effects = CreateEffect(column);
    if (lastFirst) std::ranges::reverse(effects);
    for (const auto& effect : effects) {
        if (effect) effect->Start(caster, false, false);
    }
}

// Keeps a null in the list for a name that has no free effect or whose Initialize fails. OnHurt
// logs such a null, and StartOnCaster passes over it.
SummonBehaviourBase::Effects SummonBehaviourBase::CreateEffect(const char* column) const {
    const std::string& cell = start_.info->getStrVal(column);
    if (cell.empty()) return {};
    std::vector<std::string> names;
    Utility::String2Infos_3(cell, names);

    Effects effects;
    for (const std::string& name : names) {
        auto& effect = effects.emplace_back(CacheManager::GetInstance().GetFreeSkillEffect(name));
        if (!effect) continue;
        const auto row = SkillEffectInfo::datasByName()[name];
        // Each effect gets its own copy, because damage type and source come from its own row;
        // casterData_ itself stays unchanged.
        EffectCasterData cast = casterData_;
        cast.SetDirectCastTrans(&Node());
        cast.damageType = row->DamageTypeEnum();
        cast.damageSourceType = row->damageSource();
        if (!effect->Initialize(std::move(cast), start_.onwerEffectIsPassiveSkillEffect,
                                start_.skillExrData)) {
            effect = nullptr;
        }
    }
    return effects;
}

void SummonBehaviourBase::Explore(Vec3 pos) const {
    const std::string& effectName = start_.info->getStrVal("exploreEffectName");
    if (effectName.empty()) return;
    // May run after this object is gone, so it holds a copy of pos and nothing of the object.
    const auto show = [pos](SceneObject* effect) {
        if (!effect) return;
        effect->SetPosition(pos);
        if (const auto life = effect->GetComponent<EffectBehaviour>()) life->WaitToDestroy();
    };
    Utility::InstantiateEffectAsync(show, Utility::sParticlePrefabsPath + effectName, nullptr, pos, {});
}

void SummonBehaviourBase::Die() {
    if (IsDestroyed()) return;
    if (parentAgent) {
        engine::Destroy(parentAgent);
    } else {
        for (const auto& particles : Node().GetComponentsInChildren<kit::ParticleSystem>()) {
            particles->Stop();
            LeaveToFade(particles->Node());
        }
        for (const auto& trail : Node().GetComponentsInChildren<engine::TrailRenderer>()) {
            LeaveToFade(trail->Node());
        }
    }
    engine::DestroyImmediate(&Node());
}

void SummonBehaviourBase::OnDestroy() {
    // Without this the caster's skill component would keep a pointer to a destroyed object.
    if (FollowsCaster()) pCaster()->GetSkillComponent()->RemoveFollowSummonObject(this);
}

bool SummonBehaviourBase::FollowsCaster() const {
    // The caster is tested first, because an object that Init never filled has no row to read.
    return pCaster() && start_.info->getFlagVal("moveFollowParent");
}

void SummonBehaviourBase::CheckDieByAvatarSpiritChange() {
    if (FollowsCaster() && start_.info->getFlagVal("spiritChange")) Die();
}

void SummonBehaviourBase::CheckDieByAvatarDead() {
    if (FollowsCaster() && destroyWhenTargetDie_) Die();
}

Vec3 SummonBehaviourBase::AimPoint() const {
    return skillPerfectTarget() ? skillPerfectTarget()->hitPosition() : skillPerfectTargetPos();
}

float SummonBehaviourBase::liveTime() const {
    const float seconds = start_.info->getFloatVal("liveTime");
    // A cell of 0 counts as one second.
    return seconds == 0 ? 1 : seconds;
}

int SummonBehaviourBase::maxCount() const {
    return start_.info->getIntVal("maxCount");
}

std::string SummonBehaviourBase::Extra(const std::string& key) const {
    const auto found = extraDict_.find(key);
    return found == extraDict_.end() ? "" : found->second;
}

void SummonBehaviourBase::StartSpeedRamp() {
    rampStart_ = Time::PreciseNow();
}

float SummonBehaviourBase::speed() const {
    if (!rampStart_) return fullSpeed_;
    // The curve rises steeply at first: 0.25 seconds in, half the ramp time has passed, and 1 -
    // 2^-5 gives about 97% of full speed. Calling StartSpeedRamp again begins the ramp anew.
    return fullSpeed_ *
           kit::Evaluate(kit::Ease::outExpo, (Time::PreciseNow() - *rampStart_) / kSpeedRampTime);
}

float SummonBehaviourBase::GetMovementWithTimeScale(float sp) {
    return sp * Time::kFixedStep;
}

void SummonBehaviourBase::TurnTo(Vec3 direction) {
    Vec3 angles = Node().EulerAngles();
    // Only the z angle changes; a direction of (0, 1) turns it to 90 degrees.
    angles.z = std::atan2(direction.y, direction.x) * engine::kRadToDeg;
    Node().SetEulerAngles(angles);
}

bool SummonBehaviourBase::Unmirror() {
    if (Node().WorldScale().x >= 0) return false;
    // Under a parent mirrored in x, a local x of 1 shows as -1 in the world; making the local
    // value -1 brings the world value back to 1. The result tells the caller whether a flip was
    // made.
    Node().SetLocalScale(Node().LocalScale() * Vec3(-1, 1, 1));
    return true;
}

}  // namespace Tavrin
