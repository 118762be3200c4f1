/*
 * Fills in the record of who cast an effect. RecordCaster builds on SetCaster, and the two setters
 * that take a pointer accept null: they then clear the reference but keep the values copied from
 * the last unit or anchor.
 */
#include "battle/units/effects/EffectCasterData.h"

#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/ComponentSpirit.h"
#include "engine/scene/SceneObject.h"

namespace Tavrin {

void EffectCasterData::SetCaster(AvatarBase* unit) {
    pAvatar = Hold(unit);
    if (!unit) return;
    casterType = unit->type();
    casterQuality = unit->Quality();
    isMonster = unit->IsMonster();
}

void EffectCasterData::RecordCaster(AvatarBase& unit) {
    SetCaster(&unit);
    const ComponentSpirit* spirits = unit.GetSpiritComponent();
    useSkillSpiritName = spirits ? spirits->CurrentSpiritName() : std::string();
    // The spirit component may be absent and then gives an empty name; the faction and attribute
    // components are read without a check, so the unit must have both.
    casterFaction = unit.GetFactionComponent()->CurFaction();
    CatserFiveElement = unit.GetAttrComponent()->FiveElement();
    // The map is a part of the unit, so it shares the unit's ownership.
    attr = std::shared_ptr<AvatarAttr>(pAvatar, &unit.GetAttrComponent()->GetAttrTotal());
}

void EffectCasterData::SetDirectCastTrans(engine::SceneObject* anchor) {
    directCastTrans = anchor;
    if (anchor) directCastPos = anchor->Position();
}

}  // namespace Tavrin
