/*
 * Loads models asynchronously, mounts them under this object and lists them in mChild_ for removal
 * in OnDestroy. Attach and AttachWing differ in their placement and layer, and share Mount for the
 * rest.
 */
#include "battle/scene/view/EquipAttachPoint.h"

#include <algorithm>

#include "core/util/Utility.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Layers.h"

namespace Tavrin {

ENGINE_COMPONENT(EquipAttachPoint);

void EquipAttachPoint::Attach(const std::string& path, engine::Vec3 offset, engine::Vec3 vScale) {
    // The path is stored before the load is done, so a repeated call during loading adds no second
    // model. An empty path loads nothing but is stored too, after which the earlier path can be
    // attached again.
    if (std::exchange(mPrefab_, path) == path || path.empty()) return;
    const auto mount = [=, this](engine::SceneObject* model) {
        if (model) Mount(*model, offset, vScale, engine::kZero, Node().Layer());
    };
    Utility::InstantiateAsync({this, mount}, path, Node().Position(), Node().Rotation());
}

void EquipAttachPoint::AttachWing(const std::string& path, engine::Vec3 offset, engine::Vec3 vScale,
                                  engine::Vec3 vRot) {
    // Paths are not compared here, so every call with a path asks for another pair of wings.
    if (path.empty()) return;
    const auto mount = [=, this](engine::SceneObject* wings) {
        if (!wings) return;
        if (const auto root = Utility::SearchSubObject(wings, "b_Root")) root->ResetLocalTransform();
        Mount(*wings, offset, vScale, vRot, mLayer_);
    };
    Utility::InstantiateAsync({this, mount}, path, engine::kZero, {});
}

void EquipAttachPoint::Mount(engine::SceneObject& model, engine::Vec3 offset, engine::Vec3 scale,
                             engine::Vec3 angles, int layer) {
    // The parent comes first, because the values that follow are relative to it.
    model.SetParent(&Node());
    model.SetLocalPosition(offset);
    model.SetLocalEulerAngles(angles);
    model.SetLocalScale(scale);
    Utility::SetGameObjectLayer(&model, engine::Layers::Name(layer));
    AddChild(&model);
}

void EquipAttachPoint::AddChild(engine::SceneObject* child) {
    const auto isChild = [child](const auto& listed) { return listed.Get() == child; };
    // Lists a model once and ignores null. It does not change the model's parent, so a caller that
    // uses it directly must place the model itself.
    if (child && std::ranges::none_of(mChild_, isChild)) mChild_.emplace_back(child);
}

void EquipAttachPoint::OnDestroy() {
    for (const auto& child : mChild_) engine::Destroy(child);
}

}  // namespace Tavrin
