#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "battle/units/AvatarRef.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

class AvatarInfo;
class Effect2dBehaviour;
class EffectBehaviour;
struct AvatarInstInfo;

// The scene side of a battle unit. It creates, ticks and ends the unit, and holds its models.
class AvatarBehaviour : public engine::Behaviour {
public:
    using EffectCallback = base::Delegate<void(EffectBehaviour*)>;
    using Effect2dCallback = base::Delegate<void(Effect2dBehaviour*)>;

    void Initialize(std::shared_ptr<AvatarInfo> info, const AvatarInstInfo& instInfo);
    // The start-up rules; they run again when the unit revives.
    void PostInit();
    void CustomUpdate();
    // Null once the view is destroyed.
    AvatarBase* Avatar() const { return avatar_.get(); }

    float avatarScaleBase() const { return baseScale_; }
    void SetAvatarScaleBase(float scale) { baseScale_ = scale; }  // TODO: scale the view and its particles.

    void AddInitAvatarObj(engine::SceneObject* model);
    // TODO: these three switch between the unit's models.
    void AddAvatarObject(engine::SceneObject* model, bool bActive) {}
    void SetAvatarObjectActive(engine::SceneObject* model, bool bActive) {}
    void RemoveAvatarObj(engine::SceneObject* model) {}
    void ClearAvatarObject();
    engine::Ref<engine::SceneObject> GetActiveAvatarObject() const;

    // The hit and end moments of the running skill.
    void StartUseSkillTimer();
    void Hit();
    virtual void End();

    // TODO: load and bind the effect, then call back.
    void Effect(EffectCallback callback, const std::string& sPath, const std::string& sBindSocket,
                float fScale, float liveTime) {}
    // TODO: load and place the effect, then call back.
    void Effect2d(Effect2dCallback callback, const std::string& sPath, engine::Vec3 orgin,
                  const std::string& obj, const std::string& bone, engine::Vec2 offset, float liveSeconds,
                  float scale, bool noAttached) {}
    void HitFlash(float fTime) {}  // TODO: flash the renderers.

protected:
    void OnDestroy() override;

private:
    engine::Routine TimeSkill(float hitTime, float endTime);

    AvatarPtr avatar_;
    std::vector<engine::Ref<engine::SceneObject>> models_;
    float baseScale_ = 1;
    bool ending_ = false;
};

}  // namespace Tavrin
