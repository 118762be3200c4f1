#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Signs the player in and starts the game.
class LoginPanel : public engine::Behaviour {
public:
    static engine::Ref<LoginPanel> Inst() {
        // TODO: the screen, once it has started.
        return nullptr;
    }
};

}  // namespace Tavrin
