#pragma once

#include <memory>
#include <string>

#include "base/OrderedMap.h"
#include "battle/units/AvatarRef.h"
#include "battle/units/effects/SkillEffectObject.h"

// The effect columns that move a unit. Tables give lengths in battle distance.
namespace Tavrin {

class PhysicsBehaviour;
class ScaleBehaviourAssist;

// "bounce": throws the owner that high for the effect's duration. An enemy loses its running skill.
class SkillEffectBounce : public SkillEffectObject {
public:
    using SkillEffectObject::SkillEffectObject;
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;
};

// "hitBack": pushes the owner that far over the effect's duration. An enemy loses its running skill.
class SkillEffectHitBack : public SkillEffectObject {
public:
    using SkillEffectObject::SkillEffectObject;
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;
};

// "force": with x, y and t a knock towards the caster, and with x, y, z and v a flight to a point beside it.
// Bosses do not budge.
class SkillEffectForce : public SkillEffectObject {
public:
    explicit SkillEffectForce(SkillEffectBase& parent);
    void EffectStart() override;

private:
    void Knock(AvatarBase& target, PhysicsBehaviour& physics) const;
    void Fling(AvatarBase& target) const;

    base::OrderedMap<std::string, float> dict_;
};

// The kinds below belong to no column yet.

// Spins the owner by the row's "rotateForce": rotateSpeed, axis (1 right, 2 up, else forward) and Space
// (1 for the unit's own axes).
class SkillEffectRotateForce : public SkillEffectObject {
public:
    explicit SkillEffectRotateForce(SkillEffectBase& parent);
    void Initialize() override { target_ = nullptr; }
    void EffectStart() override { target_ = Target(); }
    void Update() override;

private:
    base::OrderedMap<std::string, float> dict_;
    AvatarRef target_;
};

// Grows or shrinks the owner by the row's "scaleMotion", as scale|seconds, while the effect lasts.
class SkillEffectScaleMotion : public SkillEffectObject {
public:
    using SkillEffectObject::SkillEffectObject;
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;

private:
    std::shared_ptr<ScaleBehaviourAssist> assist_;
};

// Moves the owner by the row's "teleport" in a random direction on the ground.
class SkillEffectTeleport : public SkillEffectObject {
public:
    using SkillEffectObject::SkillEffectObject;
    void EffectStart() override;
};

}  // namespace Tavrin
