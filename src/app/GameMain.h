#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
}

namespace Tavrin {

// The start scene's behaviour, where the game begins: it makes the app root and sets up the platform.
class GameMain : public engine::Behaviour {
public:
    // What the interface's camera sees, in world units.
    static float StageWidth();
    static float StageHeight();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    engine::Ref<engine::Camera> uiCamera_;
};

}  // namespace Tavrin
