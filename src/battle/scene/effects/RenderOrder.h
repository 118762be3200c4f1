#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

// Small behaviours that change when, and whether, something is drawn.

namespace Tavrin {

// Gives the material of its object's renderer a render queue, and then removes itself.
class ChangeRenderQueue : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    int queue = 0;

protected:
    void OnWake() override;
};

// At its start, sets the sorting order of the skeletons on and below its object. A positive order only raises
// it.
class SortOrder : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    int order = 0;

protected:
    void OnStart() override;
};

// A mesh below an effect that changes places with it, and from then on shows the effect only while a camera
// sees the mesh.
class RendParticleCheck : public engine::Behaviour {
protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::SceneObject> child_;
    bool visible_ = false;
};

// A development check for colliders that were left in templates.
class CheckPrefabCollider : public engine::Component {
public:
    // The path of every node that has one.
    static std::vector<std::string> CheckCollider(
        const std::vector<engine::Ref<engine::SceneObject>>& objects);
};

}  // namespace Tavrin
