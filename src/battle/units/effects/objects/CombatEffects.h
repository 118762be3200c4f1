#pragma once

#include "battle/units/effects/EffectExpression.h"
#include "battle/units/effects/SkillEffectObject.h"
#include "data/records/skill/SkillStateInfo.h"

// The effect columns that hurt, heal and protect.
namespace Tavrin {

// How long a unit lights up when it is hit.
inline constexpr float kHitFlashSeconds = 0.2f;

// "damage": one hit by the general damage rule at each start.
class SkillEffectDamage : public SkillEffectObject {
public:
    explicit SkillEffectDamage(SkillEffectBase& parent);
    void EffectStart() override;

private:
    void AddToStatistics(float dealt) const;

    EffectExpression amount_;
};

// "heal": one heal at each start.
class SkillEffectHeal : public SkillEffectObject {
public:
    explicit SkillEffectHeal(SkillEffectBase& parent);
    void EffectStart() override;

private:
    EffectExpression amount_;
};

// "skillState": the owner is stunned, asleep, afraid... while the effect lasts.
class SkillEffectChangeState : public SkillEffectObject {
public:
    explicit SkillEffectChangeState(SkillEffectBase& parent);
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;

private:
    SkillStateInfo::eState state_;
};

// "tmpHealCoef": each start adds to the owner's heal coefficient; the end takes one of them back.
class SkillEffectBloodHeal : public SkillEffectObject {
public:
    using SkillEffectObject::SkillEffectObject;
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;

private:
    float Amount() const;
};

// "skillDefCoef": counts on the owner's skill defence at each start, and against it at the end.
class SkillEffectDef : public SkillEffectObject {
public:
    using SkillEffectObject::SkillEffectObject;
    void EffectStart() override { Apply(1); }
    void EffectEnd(bool overrideEnd) override { Apply(-1); }

private:
    void Apply(float sign) const;
};

// "feiRecover": the player's energy recovers faster while the effect lasts. Repeats add up.
class skillEffectFeiRecover : public SkillEffectObject {
public:
    using SkillEffectObject::SkillEffectObject;
    void Initialize() override { added_ = 0; }
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;

private:
    float added_ = 0;
};

}  // namespace Tavrin
