#pragma once

#include <memory>
#include <string>

#include "battle/units/effects/EffectExpression.h"
#include "battle/units/effects/SkillEffectObject.h"
#include "engine/Math.h"

namespace Tavrin {

class AvatarInfo;
struct AvatarInstInfo;

// "summon", as name|level|star|seconds|side|spread: each start puts a unit beside the owner, on the caster's
// side. Level and star are expressions; 0 seconds means no limit; the side is "fx" for in front, "bx" for
// behind, anything else for either.
class SkillEffectSummonUnit : public SkillEffectObject {
public:
    explicit SkillEffectSummonUnit(SkillEffectBase& parent);
    void EffectStart() override;

private:
    AvatarInstInfo Describe(const AvatarInfo& row, bool isHero) const;
    engine::Vec3 DrawPosition() const;

    bool wellFormed_ = false;
    std::string unitName_;
    EffectExpression level_;
    EffectExpression star_;
    float lifetime_ = 0;
    std::string side_;
    // In world units.
    float spread_ = 0;
};

}  // namespace Tavrin
