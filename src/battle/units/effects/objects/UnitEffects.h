#pragma once

#include <string>
#include <vector>

#include "battle/units/effects/SkillEffectObject.h"

// The effect columns that change what a unit is or may do.
namespace Tavrin {

// "replaceAvatar": the owner's spirit form shows another model while the effect lasts.
class SkillEffectReplaceAvatar : public SkillEffectObject {
public:
    using SkillEffectObject::SkillEffectObject;
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;
};

// "relive": each start gives the owner one more revival, for good.
class SkillEffectRelive : public SkillEffectObject {
public:
    using SkillEffectObject::SkillEffectObject;
    void EffectStart() override;
};

// "transform": the owner is in the spirit that it has selected while the effect lasts.
class SkillEffectSpirit : public SkillEffectObject {
public:
    using SkillEffectObject::SkillEffectObject;
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;

private:
    bool IsSwitchedOn() const;
};

// "useNewSkill", as name|type: hands the owner another skill to cast.
class SkillEffectNewSkill : public SkillEffectObject {
public:
    explicit SkillEffectNewSkill(SkillEffectBase& parent);
    void EffectStart() override;

private:
    std::string name_;
    std::string type_;
};

// "sneer": at 1, taunts the owner into attacking the caster.
class SkillEffectSneer : public SkillEffectObject {
public:
    using SkillEffectObject::SkillEffectObject;
    void EffectStart() override;
};

// "quickKill": kills the owner whatever its hit points.
class SkillEffectQuickKill : public SkillEffectObject {
public:
    using SkillEffectObject::SkillEffectObject;
    void EffectStart() override;
};

// "closeEffect": ends the owner's effects of the names joined by "#".
class SkillEffectCloseEffect : public SkillEffectObject {
public:
    explicit SkillEffectCloseEffect(SkillEffectBase& parent);
    void EffectStart() override;

private:
    std::vector<std::string> names_;
};

// "faction": the owner fights for another side while the effect lasts.
class SkillEffectFaction : public SkillEffectObject {
public:
    explicit SkillEffectFaction(SkillEffectBase& parent);
    void Initialize() override { isEffecting_ = false; }
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;

private:
    std::string newFaction_;
    std::string oldFaction_;
    bool isEffecting_ = false;
};

// "addEffectToNormalAttack": the owner's hits carry more effects while this one lasts.
class skillEffectAddEffect2Normal : public SkillEffectObject {
public:
    explicit skillEffectAddEffect2Normal(SkillEffectBase& parent);
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;

private:
    std::vector<std::string> effect2Caster_;
    std::vector<std::string> effect2Target_;
};

}  // namespace Tavrin
