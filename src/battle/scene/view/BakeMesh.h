#pragma once

#include <memory>

#include "battle/units/AvatarRef.h"
#include "engine/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
}

namespace kit {
class SkeletonAnimation;
}

namespace Tavrin {

class Spirit;

// Leaves after-images of a model: tinted copies, frozen in the pose of the moment, that fade where they are.
class BakeMesh : public engine::Behaviour {
public:
    // One every `gapTime` seconds for `blurDurTime` seconds, each fading over `durTime`. Replaces a running
    // blur.
    void StartBlur(float gapTime, float durTime, float blurDurTime, engine::Color toC);
    // Those already made fade out as planned.
    void StopBlur();
    static void DestroyBlurObj(engine::SceneObject* image);
    // A change of form hides the model that is being copied.
    void OnSpirit(bool enter, Spirit* sp2);

    engine::Ref<engine::SceneObject> bakeGo;
    AvatarRef ownAvatar;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine CreateMesh(float gapTime, float durTime, engine::Color toC);
    static void LeaveImage(const kit::SkeletonAnimation& source, std::shared_ptr<engine::Material> material,
                           float durTime);

    engine::RoutineHandle blur_;
};

}  // namespace Tavrin
