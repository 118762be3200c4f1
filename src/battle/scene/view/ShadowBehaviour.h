#pragma once

#include <string>

#include "battle/units/AvatarRef.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Renderer;
}

namespace Tavrin {

class Spirit;

// A blob of shadow that stays on the ground under a unit, or under a model on a screen.
class ShadowBehaviour : public engine::Behaviour {
public:
    void InvertShowShadow();
    void TriggerShadow(bool isShadowShow);
    void SetScale(float size);
    // Lets the shadow fade with its unit.
    void SetOpacity(float alpha);
    // Fits the shadow to the unit's new form.
    void ResetShadow(bool isSprit, Spirit* sp2);

    void Describe(engine::Fields& fields) override;

    AvatarRef myBaseAvatar;
    float scale = 3;
    std::string ShadowRes = "Prefab/Object/simpleShadow";
    engine::Ref<engine::SceneObject> ShadowObj;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // Loads the shadow when there is none; false when the template is missing.
    bool EnsureShadow();
    void Place();
    engine::Ref<engine::Renderer> ShadowRenderer();
};

}  // namespace Tavrin
