#pragma once

#include <vector>

#include "battle/units/AvatarRef.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class MeshRenderer;
class Renderer;
}  // namespace engine

namespace Tavrin {

// Shows the ring or fan in which a monster notices its enemies, while the monster's row asks for it.
class AvatarViewBehaviour : public engine::Behaviour {
public:
    AvatarRef avatar;
    bool showView = false;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetUpFan();
    void SetUpRing();
    void Attach();

    engine::Ref<engine::SceneObject> viewTishi_;
    engine::Ref<engine::MeshRenderer> viewRd_;
    std::vector<engine::Ref<engine::MeshRenderer>> subViewRds_;
};

}  // namespace Tavrin
