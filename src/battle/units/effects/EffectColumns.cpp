// Which class does the work of which effect column.
#include "battle/units/effects/SkillEffectBase.h"
#include "battle/units/effects/objects/AnimationEffects.h"
#include "battle/units/effects/objects/CombatEffects.h"
#include "battle/units/effects/objects/CooldownEffects.h"
#include "battle/units/effects/objects/MotionEffects.h"
#include "battle/units/effects/objects/PresentationEffects.h"
#include "battle/units/effects/objects/SkillEffectAttrBuff.h"
#include "battle/units/effects/objects/SkillEffectSummonObject.h"
#include "battle/units/effects/objects/SkillEffectSummonUnit.h"
#include "battle/units/effects/objects/UnitEffects.h"

namespace Tavrin {
namespace {

using Type = eSkillEffectType;

// One row of the table below. The text in `column` is the name under which the cell is looked up,
// so it has to match the data; it need not match the enumerator, as with tmpHeal, which reads
// "tmpHealCoef".
struct ColumnKind {
    Type type;
    std::string_view column;
    std::unique_ptr<SkillEffectObject> (*make)(SkillEffectBase& parent);
    // A number column is absent when it reads as 0, a text column when it is empty.
    bool isNumber = false;
};

// Gives each worker class a plain function of the same signature, whose address can stand in the
// constexpr table. A class fits when it can be built from a SkillEffectBase& alone and its pointer
// converts to one to SkillEffectObject.
template <class Kind>
std::unique_ptr<SkillEffectObject> Make(SkillEffectBase& parent) {
    return std::make_unique<Kind>(parent);
}

// An effect starts its columns, and ends them, in this order.
constexpr ColumnKind kColumns[] = {
    {Type::replaceAvatar, "replaceAvatar", Make<SkillEffectReplaceAvatar>},
    {Type::relive, "relive", Make<SkillEffectRelive>},
    {Type::transform, "transform", Make<SkillEffectSpirit>},
    {Type::tmpHeal, "tmpHealCoef", Make<SkillEffectBloodHeal>},
    {Type::defCoef, "skillDefCoef", Make<SkillEffectDef>},
    {Type::leftCDExpress, "leftCDExpress", Make<SkillEffectChangeLeftCD>},
    {Type::baseCDExpress, "baseCDExpress", Make<SkillEffectChangeBaseCD>},
    {Type::useNewSkill, "useNewSkill", Make<SkillEffectNewSkill>},
    {Type::summon, "summon", Make<SkillEffectSummonUnit>},
    {Type::sneer, "sneer", Make<SkillEffectSneer>},
    {Type::quickKill, "quickKill", Make<SkillEffectQuickKill>},
    // This column is only a mark.
    {Type::screenWarning, "screenWarning", Make<SkillEffectObject>},
    {Type::closeEffect, "closeEffect", Make<SkillEffectCloseEffect>},
    {Type::skillState, "skillState", Make<SkillEffectChangeState>},
    {Type::animation, "animation", Make<SkillEffectAnimation>},
    {Type::particle, "particle", Make<SkillEffectParticle2d>},
    {Type::summonObject, "summonObject", Make<SkillEffectSummonObject>},
    {Type::attribute, "attribute", Make<SkillEffectAttrBuff>},
    {Type::sound, "sound", Make<SkillEffectSoundPlayerObj>},
    {Type::pause, "pause", Make<skillEffectAnimPause>},
    {Type::force, "force", Make<SkillEffectForce>},
    {Type::faction, "faction", Make<SkillEffectFaction>},
    {Type::heal, "heal", Make<SkillEffectHeal>},
    {Type::animSpeed, "animSpeed", Make<skillEffectAnimSpeed>},
    {Type::damage, "damage", Make<SkillEffectDamage>},
    {Type::buffAttr, "buffAttr", Make<SkillEffectAttrBuff>},
    {Type::feiRecover, "feiRecover", Make<skillEffectFeiRecover>},
    {Type::addEffectToNormalAttack, "addEffectToNormalAttack", Make<skillEffectAddEffect2Normal>},
    {Type::bounce, "bounce", Make<SkillEffectBounce>, true},
    {Type::hitBack, "hitBack", Make<SkillEffectHitBack>, true},
};

}  // namespace

// Builds a worker for each filled column and appends it in table order, so a row with both damage
// and heal filled runs heal first. The constructor of the effect calls this before it sets
// skillEffectName_, so a worker's constructor cannot rely on that name yet.
void SkillEffectBase::MakeEffectObjects() {
    for (const ColumnKind& kind : kColumns) {
        // The two kinds treat a zero differently: a text column that reads as "0" is not empty and
        // counts as filled, while a number column that reads as 0 does not. A negative number
        // counts as filled.
        const bool filled =
            kind.isNumber ? data_->getFloatVal(kind.column) != 0 : !data_->getStrVal(kind.column).empty();
        // The type is stored beside the worker because one class can serve two columns, as
        // SkillEffectAttrBuff does for attribute and buffAttr, and GetEffectObject has to tell
        // them apart.
        if (filled) effects_.push_back({kind.type, kind.make(*this)});
    }
}

}  // namespace Tavrin
