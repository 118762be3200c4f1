#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/units/effects/SkillEffectObject.h"
#include "engine/Math.h"
#include "engine/scene/Ref.h"

// The effect columns that are only seen or heard.
namespace Tavrin {

class DamageWarning;
class Effect2dBehaviour;
class EffectBehaviour;

// "particle": a flat effect on the owner, shown once however often the effect repeats. The cell joins by "#"
// the pairs name|, scale|, offsetx|, offsety|, bone| and object|, and the words "active" and "noAttached".
class SkillEffectParticle2d : public SkillEffectObject {
public:
    explicit SkillEffectParticle2d(SkillEffectBase& parent);
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;

private:
    void Show(AvatarBase& target);
    float Offset(const std::string& key) const;

    std::map<std::string, std::string> effectInfos_;
    engine::Vec2 offset_{};
    float scale_ = 1;
    engine::Ref<Effect2dBehaviour> effect_;
};

// "sound": plays one of the sound templates joined by "#".
class SkillEffectSoundPlayerObj : public SkillEffectObject {
public:
    explicit SkillEffectSoundPlayerObj(SkillEffectBase& parent);
    void EffectStart() override;

private:
    std::vector<std::string> paths_;
};

// The kinds below belong to no column yet.

// A particle effect from the row's "particle", with name|, and socket| or scale|. It takes over the one that
// an older effect of its name shows.
class SkillEffectParticle : public SkillEffectObject {
public:
    explicit SkillEffectParticle(SkillEffectBase& parent);
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;
    void OnOwnerAvatarSpiritEvent(bool bEnter) override;

private:
    bool TakeOverRunningEffect();
    void OnEffectLoaded(EffectBehaviour* effect);

    std::map<std::string, std::string> effectInfos_;
    engine::Ref<EffectBehaviour> effect_;
    bool ended_ = false;
};

// A marker on the ground, which the AI also steps out of, from the row's "warning":
// [socket|]template#shape,size,size with the shape "s" (sector), "c" (circle) or "r" (rectangle).
class SkillEffectWarning : public SkillEffectObject {
public:
    using SkillEffectObject::SkillEffectObject;
    void EffectStart() override;
    void EffectEnd(bool overrideEnd) override;

private:
    void Place(engine::SceneObject& marker, const std::string& socketName) const;

    engine::Ref<DamageWarning> area_;
};

}  // namespace Tavrin
