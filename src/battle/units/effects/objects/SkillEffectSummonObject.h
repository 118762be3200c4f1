#pragma once

#include <memory>
#include <string>

#include "battle/units/effects/SkillEffectObject.h"
#include "battle/units/effects/SummonObjectParameters.h"

namespace Tavrin {

// "summonObject": each start launches a volley of projectiles, as a fan or one after another, either by the
// clock or when the caster's animation fires an event. What has been launched outlives the effect.
class SkillEffectSummonObject : public SkillEffectObject {
public:
    explicit SkillEffectSummonObject(SkillEffectBase& parent);

    void Initialize() override;
    void EffectStart() override;
    void Update() override;

private:
    bool ReadParameter();
    void FillFromCast();
    void LaunchOnAnimationEvent() const;
    void RequestNext();
    std::string TemplatePath() const;

    // What the row says of every volley; the count is 0 when it cannot be read.
    SummonObjectParameters volley_;
    std::string animEventName_;

    // The volley under way.
    SummonObjectParameters parameters_;
    float delTime_ = 0;
};

}  // namespace Tavrin
