#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Loads a unit's model below its object, with a shadow, for a screen.
class LoadAvatarPrefab : public engine::Component {
public:
    // Null until the model has arrived.
    engine::Ref<engine::SceneObject> AvatarObj() const { return AvatarObj_; }

    void Describe(engine::Fields& fields) override;

    std::string AvatarPrefabName;
    // Gives the model the animation states of a selection screen.
    bool DefaultPlayUIAnim = true;

protected:
    void OnWake() override;

private:
    void OnModelLoaded(engine::SceneObject* model);

    engine::Ref<engine::SceneObject> AvatarObj_;
};

// A display slot that holds one unit model.
class SelectHeroBehaviour : public engine::Component {
public:
    // Only SetAvatar fills or frees the slot.
    bool Free() const { return IsFree_; }
    // Null destroys the model that is held.
    void SetAvatar(engine::SceneObject* model);

private:
    bool IsFree_ = true;
    engine::Ref<engine::SceneObject> AvatarOwner_;
};

}  // namespace Tavrin
