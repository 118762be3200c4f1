/*
 * Looks up the row and both units through the parent at each call, since a pooled effect changes
 * its units.
 */
#include "battle/units/effects/SkillEffectObject.h"

#include "battle/units/effects/SkillEffectBase.h"

namespace Tavrin {

const SkillEffectInfo& SkillEffectObject::Row() const {
    return *parent_.data();
}

AvatarBase* SkillEffectObject::Target() const {
    return parent_.GetOwnerAvatar();
}

AvatarBase* SkillEffectObject::Caster() const {
    return parent_.GetCasterAvatar();
}

}  // namespace Tavrin
