#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Makes every skeleton of the scene loop one animation.
class AutoPlaySkeletalAnim : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    std::string animName_ = "attack";
};

// Drives the animator of a figure on a selection screen. Its clips call the four steps by name.
class DefaultPlayUIAnim : public engine::Component {
public:
    enum class SelectAvatarState { Born, Idle, Change, Selected };

    void SetState(SelectAvatarState state);
    void HeroBorn() { SetState(SelectAvatarState::Born); }
    void End();
    void ChangeChar() { SetState(SelectAvatarState::Change); }
    void ActionDone() { SetState(SelectAvatarState::Selected); }

    void Describe(engine::Fields& fields) override;

private:
    SelectAvatarState selectAvatarState_ = SelectAvatarState::Born;
};

}  // namespace Tavrin
