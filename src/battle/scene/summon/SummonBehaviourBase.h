#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/scene/CustomBehaviour.h"
#include "battle/units/AvatarRef.h"
#include "battle/units/effects/EffectCasterData.h"
#include "battle/units/effects/SummonObjectParameters.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class Collider;
}

namespace Tavrin {

class AvatarBehaviour;
class SkillEffectBase;

// A skill's projectile or area, set up from a row of "SummonObject". It flies in the way of its subclass; on
// arrival it strikes once, or stays and strikes at an interval. To strike is to start the row's effects.
//
// An object can die in the middle of any step that strikes. It stays readable for the rest of the frame.
class SummonBehaviourBase : public CustomBehaviour {
public:
    using Effects = std::vector<std::shared_ptr<SkillEffectBase>>;

    // The start data holds the row, the aim and what is known of the cast. Without a caster or a row the
    // object is destroyed.
    virtual void Init(AvatarBase* caster, const SummonObjectParameters& start);
    virtual void StartShoot(AvatarBase* target);
    // For one object of a fan. No kind spreads out.
    virtual void StartShoot(float angle, float offset, AvatarBase* target) { StartShoot(target); }
    void TickUpdate() override;
    // Leaves its particles and trails behind to fade.
    virtual void Die();

    virtual void OnHurt(AvatarBehaviour* hittedAvatar);
    virtual void OnFire_CasterOnceTime() { StartOnCaster("skillEffectCasterFire"); }
    virtual void OnHurt_CasterOnceTime() { StartOnCaster("skillEffectCasterOnceTime"); }
    // Factions are the business of the effects.
    bool ValidTarget(const AvatarBehaviour* hittedAvatar) const;

    // For an object that follows its caster.
    void CheckDieByAvatarSpiritChange();
    void CheckDieByAvatarDead();

    // Null once the unit is gone.
    AvatarBase* pCaster() const { return casterRef_.Get(); }
    AvatarBase* skillPerfectTarget() const { return start_.ownerEffectskillPerfectTargetRef.Get(); }

    void Describe(engine::Fields& fields) override;

    engine::AudioClip clipOnHit;
    // An object that goes with this one.
    engine::Ref<engine::SceneObject> parentAgent;

protected:
    virtual void PostStartShoot() {}
    // Once a frame until `move` is cleared, and the other from then on.
    virtual void TickOnMovement();
    virtual void TickOnArrived();
    void OnDestroy() override;

    const SummonObjectParameters& Start() const { return start_; }
    engine::Vec3 skillPerfectTargetPos() const { return start_.ownerEffectskillPerfectTargetPos; }
    // Where the aimed unit is hit, or the aimed point when there is no such unit.
    engine::Vec3 AimPoint() const;
    // In seconds; an empty cell gives 1.
    float liveTime() const;
    int maxCount() const;
    std::string Extra(const std::string& key) const;

    // World units a second.
    float speed() const;
    // Brings the speed up from 0.
    void StartSpeedRamp();
    // The distance of one frame. It goes by the fixed step, so the frame rate sets the true speed. A faster
    // battle runs more frames, each of them the same.
    float GetMovementWithTimeScale() const { return GetMovementWithTimeScale(speed()); }
    static float GetMovementWithTimeScale(float sp);
    // Turns the object about z only.
    void TurnTo(engine::Vec3 direction);
    // Undoes the mirroring that came from a caster who faces left. False when there was none.
    bool Unmirror();

    // The view of the unit behind that collider, unless it cannot be hit or was the last to be.
    AvatarBehaviour* TouchedTarget(const engine::Collider& other) const;
    // The effects that the row's cell names, ready to start; null for a name that gives none.
    Effects CreateEffect(const char* column) const;
    void StartOnCaster(const char* column, bool lastFirst = true) const;
    // Shows the strike.
    void Explore(engine::Vec3 pos) const;

    bool move = true;
    engine::Vec3 initPos{};

private:
    void ReadRow();
    void PlaceAtSocket(const AvatarBase& caster);
    void Linger();
    void OnHit();
    void MonoDamage();
    void AOEDamage();
    bool FollowsCaster() const;

    SummonObjectParameters start_;
    AvatarRef casterRef_;
    // The caster as it was at the set-up, for every effect that the object starts.
    EffectCasterData casterData_;
    AvatarRef pHittedTarget_;
    std::map<std::string, std::string> extraDict_;

    float fullSpeed_ = 0;
    std::optional<double> rampStart_;
    // In battle distance; 0 strikes the aimed unit alone.
    int strikeRange_ = 0;
    float tickDuration_ = 0;
    float tickTimeInterval_ = 0;
    float tickTimer_ = 0;
    bool followTarget_ = false;
    bool destroyWhenCasterDie_ = false;
    bool destroyWhenTargetDie_ = false;
};

}  // namespace Tavrin
