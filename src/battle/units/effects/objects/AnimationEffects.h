#pragma once

#include <string>
#include <vector>

#include "battle/units/effects/SkillEffectObject.h"

// The effect columns that play, stop and hasten animations.
namespace Tavrin {

// "animation": names to play one after another. On the caster they are its cast; on anyone else they are a
// hit reaction, which stuns a unit that is not in the middle of a skill.
class SkillEffectAnimation : public SkillEffectObject {
public:
    explicit SkillEffectAnimation(SkillEffectBase& parent);
    void EffectStart() override;

private:
    void Play(AvatarBase& unit, size_t index) const;
    void ReactToHit(AvatarBase& target, AvatarBase& caster, size_t index) const;

    std::vector<std::string> animStrList_;
};

// "pause": above 0, freezes the owner's animation, movement and mind while the effect lasts.
class skillEffectAnimPause : public SkillEffectObject {
public:
    using SkillEffectObject::SkillEffectObject;
    void EffectStart() override { SetPaused(true); }
    void EffectEnd(bool overrideEnd) override { SetPaused(false); }

private:
    void SetPaused(bool paused) const;
};

// "animSpeed": a factor on the owner's animation speed while the effect lasts. Repeats multiply.
class skillEffectAnimSpeed : public SkillEffectObject {
public:
    using SkillEffectObject::SkillEffectObject;
    void Initialize() override { applied_ = 1; }
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;

private:
    float applied_ = 1;
};

}  // namespace Tavrin
