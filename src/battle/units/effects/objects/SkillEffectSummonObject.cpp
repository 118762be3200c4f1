/*
 * Turns a summonObject row into projectiles launched for the caster. The constructor parses the
 * row once into volley_; a start copies that into parameters_, adds the details of the cast and
 * takes one of two paths. With an event name, a single request waits for the caster's skeleton to
 * fire it; without one, Update counts parameters_.count down and requests projectiles by the
 * clock. Both paths create the object asynchronously and finish in SetUpProjectile.
 */
#include "battle/units/effects/objects/SkillEffectSummonObject.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/scene/summon/SummonBehaviourBase.h"
#include "battle/scene/view/AvatarResAssist.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/util/Utility.h"
#include "data/records/skill/SummonObjectInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "kit/animation/SkeletonAnimation.h"

namespace Tavrin {
namespace {

// count|baseAngle|gapTime|offset, before the optional event name.
constexpr size_t kNumberParts = 4;

// Sets up a projectile that has just been made. Null when it cannot fly; it is then removed.
engine::Ref<SummonBehaviourBase> SetUpProjectile(engine::SceneObject* object, AvatarBase* caster,
                                                 const SummonObjectParameters& start) {
    if (!object) {
        DebugManager::LogWarning("No bullet object found : " + start.info->prefab());
        return nullptr;
    }
    const auto projectile = object->GetComponent<SummonBehaviourBase>();
    // The caster may have gone while the object was loading. The object already exists by then, so
    // it is destroyed here rather than left in the scene unlaunched.
    if (!projectile || !caster || !caster->Owner()) {
        engine::Destroy(object);
        return nullptr;
    }
    projectile->Init(caster, start);
    return projectile;
}

engine::Ref<kit::SkeletonAnimation> LastSkeletonWithEvent(const engine::SceneObject& body,
                                                          const std::string& eventName) {
    engine::Ref<kit::SkeletonAnimation> found;
    for (const auto& skeleton : body.GetComponentsInChildren<kit::SkeletonAnimation>()) {
        // No early exit: when several skeletons carry the event, the last one in child order wins.
        if (skeleton->HasEvent(eventName)) found = skeleton;
    }
    return found;
}

}  // namespace

SkillEffectSummonObject::SkillEffectSummonObject(SkillEffectBase& parent) : SkillEffectObject(parent) {
    parent.AddAssist(this);
    volley_.info = SummonObjectInfo::byName()[Row().getStrVal("summonObject")];
    if (volley_.info && !ReadParameter()) {
        DebugManager::LogError("summonObject " + volley_.info->name() + " has an incorrect parameter");
    }
}

// Writes to volley_ after all four numbers have parsed, so a bad cell leaves the count at 0 and
// Update launches nothing. "3|10|0.2|1" gives three projectiles 10 apart, with a gap of 0.2 and an
// offset of 1; a fifth part switches the effect to the animation event.
bool SkillEffectSummonObject::ReadParameter() {
    const std::vector<std::string> parts = base::Split(volley_.info->parameter(), '|');
    if (parts.size() < kNumberParts) return false;
    const std::optional<int> count = base::ParseInt(parts[0]);
    const std::optional<float> baseAngle = base::ParseFloat(parts[1]);
    const std::optional<float> gapTime = base::ParseFloat(parts[2]);
    const std::optional<float> offset = base::ParseFloat(parts[3]);
    if (!count || !baseAngle || !gapTime || !offset) return false;

    volley_.count = *count;
    volley_.baseAngle = *baseAngle;
    volley_.gapTime = *gapTime;
    volley_.offset = *offset;
    // Half of the fan's full width, which centres it on 0: 3 projectiles at 10 apart give 10 * 2 *
    // 0.5 = 10, so the fan runs from -10 to 10.
    volley_.firstAngle = *baseAngle * static_cast<float>(*count - 1) * 0.5f;
    if (parts.size() > kNumberParts) animEventName_ = parts[kNumberParts];
    return true;
}

void SkillEffectSummonObject::Initialize() {
    parameters_ = {};
    delTime_ = 0;
}

void SkillEffectSummonObject::EffectStart() {
    if (!volley_.info || volley_.info->prefab().empty()) {
        return DebugManager::LogError("summonObject" + Row().getStrVal("summonObject") +
                                      "的summonObjectPrefabName为空");
    }
    if (!Caster()) return;
    // Replaces the whole structure, cast fields included, so it has to come before FillFromCast. A
    // restart thereby drops what an earlier volley had not yet requested.
    parameters_ = volley_;
    delTime_ = 0;
    FillFromCast();
    if (!animEventName_.empty()) LaunchOnAnimationEvent();
}

void SkillEffectSummonObject::FillFromCast() {
    const EffectCasterData& cast = Parent().casterData();
    parameters_.ownerEffectdirectCastTrans = cast.directCastTrans;
    parameters_.ownerEffectdirectCastPos = cast.directCastPos;
    parameters_.ownerEffectskillForward = cast.skillForward;
    parameters_.ownerEffectskillPerfectTargetRef = cast.skillPerfectTargetRef;
    parameters_.ownerEffectskillPerfectTargetPos = cast.skillPerfectTargetPos;
    parameters_.onwerEffectIsPassiveSkillEffect = Parent().IsPassiveSkillEffect();
    parameters_.ownerSkilldata = Parent().ownerSkilldata();
    parameters_.skillExrData = Parent().exrData();
}

// Makes one request per start, whatever the count says, and the shot gets no fan angle.
void SkillEffectSummonObject::LaunchOnAnimationEvent() const {
    const auto& body = Caster()->Owner();
    if (!body) return;
    const auto skeleton = LastSkeletonWithEvent(*body, animEventName_);
    if (!skeleton) return DebugManager::LogError("cannot find skeleton event: " + animEventName_);

    const auto launch = [](engine::SceneObject* object, AvatarBase* caster,
                           const SummonObjectParameters& start) {
        if (const auto projectile = SetUpProjectile(object, caster, start)) projectile->StartShoot(nullptr);
    };
    const auto model = body->GetComponentInChildren<AvatarResAssist>();
    // A template found inside the caster's model takes precedence over the prefab loaded by path.
    if (engine::SceneObject* own = model ? model->FindTemplate(volley_.info->prefab()) : nullptr) {
        Utility::WaitForSkeletonEventThenInstantiateAsync(skeleton, animEventName_, launch, own, Caster(),
                                                          parameters_);
    } else {
        Utility::WaitForSkeletonEventThenInstantiateAsync(skeleton, animEventName_, launch, TemplatePath(),
                                                          Caster(), parameters_);
    }
}

void SkillEffectSummonObject::Update() {
    // A positive count also means that the row was read and a start has copied it, so volley_.info
    // is set when TemplatePath uses it.
    if (!animEventName_.empty() || parameters_.count <= 0 || !Caster()) return;
    if (delTime_ > 0) {
        delTime_ -= GameBehaviour::delt();
        return;
    }
    delTime_ = parameters_.gapTime;
    // A gap of 0 or less sends the whole volley in this one Update, and RequestNext lowers the
    // count, which ends the loop. A positive gap leaves after one request.
    do {
        RequestNext();
    } while (parameters_.gapTime <= 0 && parameters_.count > 0);
}

// The count at the time of a request is that object's place in the fan.
void SkillEffectSummonObject::RequestNext() {
    const auto launch = [caster = AvatarRef(Caster())](engine::SceneObject* object,
                                                       const SummonObjectParameters& start) {
        const auto projectile = SetUpProjectile(object, caster.Get(), start);
        // SetUpProjectile gives null without a caster, so past this check the caster is there to
        // be used.
        if (!projectile) return;
        // With firstAngle 10 and baseAngle 10, the counts 3, 2 and 1 give -10, 0 and 10.
        const float angle = start.firstAngle - start.baseAngle * static_cast<float>(start.count - 1);
        projectile->StartShoot(angle, caster->Data()->height() + start.offset, nullptr);
    };
    Utility::InstantiateAsync(launch, TemplatePath(), parameters_, engine::kZero, {});
    --parameters_.count;
}

std::string SkillEffectSummonObject::TemplatePath() const {
    return Utility::sObjectPrefabsPath + volley_.info->prefab();
}

}  // namespace Tavrin
