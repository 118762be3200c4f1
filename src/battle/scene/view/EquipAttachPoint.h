#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Holds the model of a weapon or of wings on a mount point.
// TODO: loading the models, and destroying them with the mount.
class EquipAttachPoint : public engine::Behaviour {
public:
    void Attach(const std::string& path, engine::Vec3 offset, engine::Vec3 vScale) {}
    void AttachWing(const std::string& path, engine::Vec3 offset, engine::Vec3 vScale, engine::Vec3 vRot) {}
};

}  // namespace Tavrin
