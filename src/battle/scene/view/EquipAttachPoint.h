#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Holds the models of weapons or of wings on a mount point, and takes them with it when it is destroyed.
class EquipAttachPoint : public engine::Behaviour {
public:
    // Nothing happens when the path is that of the last call. Earlier models stay.
    void Attach(const std::string& path, engine::Vec3 offset, engine::Vec3 vScale);
    void AttachWing(const std::string& path, engine::Vec3 offset, engine::Vec3 vScale, engine::Vec3 vRot);
    void AddChild(engine::SceneObject* child);

protected:
    void OnWake() override { mLayer_ = Node().Layer(); }
    void OnDestroy() override;

private:
    void Mount(engine::SceneObject& model, engine::Vec3 offset, engine::Vec3 scale, engine::Vec3 angles,
               int layer);

    std::string mPrefab_;
    std::vector<engine::Ref<engine::SceneObject>> mChild_;
    int mLayer_ = 0;
};

}  // namespace Tavrin
