#pragma once

#include "base/Lifetime.h"

namespace Tavrin {

class AvatarBase;
class SkillEffectBase;
class SkillEffectInfo;

// A helper that an effect ticks every frame while it is on a unit.
class skillEffectAssistBase : public base::Tracked {
public:
    virtual ~skillEffectAssistBase() = default;
    virtual void Update() {}
};

// Does the work of one column of an effect's row. It is made once, with the pooled effect, and serves
// every use: Initialize, EffectStart at activation and at each repeat, then one EffectEnd if it started.
// A start and an end always have their target, but the caster may have gone by then: what needs it does
// nothing. A constructor throws std::invalid_argument for a cell that makes the whole row unusable.
class SkillEffectObject : public skillEffectAssistBase {
public:
    explicit SkillEffectObject(SkillEffectBase& parent) : parent_(parent) {}

    virtual void Initialize() {}
    virtual void EffectStart() {}
    // `overrideEnd`: a newer effect takes this one's place.
    virtual void EffectEnd(bool overrideEnd) {}
    virtual void OnOwnerAvatarSpiritEvent(bool bEnter) {}

protected:
    SkillEffectBase& Parent() const { return parent_; }
    const SkillEffectInfo& Row() const;
    // The unit that the effect is on, and the one that cast it, null once it has left the field (its corpse
    // counts while it fades).
    AvatarBase* Target() const;
    AvatarBase* Caster() const;

private:
    SkillEffectBase& parent_;
};

}  // namespace Tavrin
