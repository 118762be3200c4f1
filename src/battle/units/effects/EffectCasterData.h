#pragma once

#include <memory>
#include <string>

#include "battle/units/AvatarAttr.h"
#include "battle/units/AvatarRef.h"
#include "battle/units/BattleEnums.h"
#include "battle/units/skills/SkillTypes.h"
#include "data/records/skill/SkillEffectInfo.h"
#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace Tavrin {

class SkillInfo;

// Who cast an effect, and how. Each effect keeps its own copy until it goes back to the pool; the caster in
// it stays readable after its destruction, but what the effect does takes the caster through the effect's own
// weak reference, and so does nothing once the caster has left the field.
struct EffectCasterData {
    AvatarBase* caster() const { return pAvatar.get(); }
    // Also copies the unit's kind and quality, which stay when the caster is set to null.
    void SetCaster(AvatarBase* unit);
    // SetCaster, and the unit's present spirit, faction, element and attributes.
    void RecordCaster(AvatarBase& unit);
    // Also copies the anchor's position.
    void SetDirectCastTrans(engine::SceneObject* anchor);
    float GetAttr(AttrKey key) const { return attr ? attr->GetAttr(key) : 0; }

    AvatarPtr pAvatar;
    eDamageType damageType = eDamageType::normal;
    SkillEffectInfo::eEffectDamageSource damageSourceType = SkillEffectInfo::eEffectDamageSource::immed;
    std::shared_ptr<SkillInfo> parentSkillData;
    std::string useSkillSpiritName;

    // Where the effect comes down: the unit that a cast puts it on, or the projectile that brings it.
    engine::Ref<engine::SceneObject> directCastTrans;
    engine::Vec3 directCastPos{};
    engine::Vec3 skillOrginPos{};
    engine::Vec3 skillForward{};
    AvatarRef skillPerfectTargetRef;
    engine::Vec3 skillPerfectTargetPos{};

    std::string casterFaction;
    eFiveElement CatserFiveElement = eFiveElement::none;
    eAvatarType casterType = eAvatarType::start;
    eQuality casterQuality = eQuality::none;
    bool isMonster = false;
    // The caster's total layer itself, not a snapshot.
    std::shared_ptr<AvatarAttr> attr;
};

}  // namespace Tavrin
