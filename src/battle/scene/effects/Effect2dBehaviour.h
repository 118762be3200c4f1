#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/scene/Behaviour.h"

namespace kit {
class Animator;
}

namespace Tavrin {

// Places and times a flat effect: at a point of the field, on a node of a unit's model, or after one of its
// bones.
class Effect2dBehaviour : public engine::Behaviour {
public:
    // `obj` is the unit's object and `objName` a node below it. A `liveSeconds` of 0 keeps LiveTime, and
    // `noAttached` leaves the effect behind when the unit moves.
    void Init(engine::SceneObject& obj, engine::Vec3 orginPos, const std::string& boneName,
              const std::string& objName, float liveSeconds, bool isZSHero, bool noAttached);
    void Play();
    void DoDestroy();
    // The step of a tool's preview, in real time.
    void DoTick();

    void Describe(engine::Fields& fields) override;

    // Wins over the bone that Init is given; "root" attaches the effect to the unit's object.
    std::string followBone;
    // When the animator is switched on a second time.
    float DelaySeconds = 0;
    // In seconds; a negative one keeps the effect until someone removes it.
    float LiveTime = 10;
    bool EditMode = false;

protected:
    void OnDestroy() override;

private:
    void PutInHolder(const engine::SceneObject& unit);
    void PutOnNode(engine::SceneObject& unit, const std::string& nodeName);
    void StartLife(float liveSeconds);

    engine::Ref<kit::Animator> AnimEffect_;
    // The holder that carries the effect to its place on the field, if it has one.
    engine::Ref<engine::SceneObject> ParentObj_;
    float durTime_ = 0;
    float lastTime_ = 0;
};

}  // namespace Tavrin
