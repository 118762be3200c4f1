#pragma once

#include <memory>

#include "base/Delegate.h"
#include "engine/Math.h"
#include "kit/tween/Curve.h"

namespace engine {
class SceneObject;
}

namespace kit {

// A handle to a tween started by code. The tween runs in game time from the next update, also while its
// object is inactive, and ends unfinished when the object is destroyed. Dropping the handle does not stop it.
//
//     push_ = kit::Motion::MoveBy(Node(), {dx, 0, 0}, seconds).Eased(curve).OnComplete({this, &Push::Land});
class Motion {
public:
    using Setter = base::Delegate<void(float)>;

    // Calls `set` with each value.
    static Motion Value(engine::SceneObject& node, float from, float to, float seconds, Setter set);
    // To a world position, from wherever the object is once the delay is over.
    static Motion MoveTo(engine::SceneObject& node, engine::Vec3 position, float seconds);
    // These two change the local position.
    static Motion MoveBy(engine::SceneObject& node, engine::Vec3 offset, float seconds);
    static Motion JumpBy(engine::SceneObject& node, engine::Vec3 offset, float height, int jumps,
                         float seconds);
    // Swings about the present rotation, `vibrato` times a second and at least twice, by ever less than
    // `strength` degrees. Each swing is opposite to the last, give or take `randomness` degrees.
    static Motion ShakeRotation(engine::SceneObject& node, float seconds, engine::Vec3 strength, int vibrato,
                                float randomness);

    // Ends the object's motions where they are.
    static void KillAll(const engine::SceneObject& node);

    Motion() = default;

    // Linear unless told otherwise.
    Motion& Eased(Curve curve);
    Motion& Delayed(float seconds);
    Motion& OnComplete(base::Delegate<void()> callback);

    bool IsActive() const;
    // Stops where it is, without the callback.
    void Kill();
    // Jumps to the end and runs the callback.
    void Complete();

private:
    struct Run;
    class Player;

    explicit Motion(std::weak_ptr<Run> run) : run_(std::move(run)) {}
    static Motion Start(engine::SceneObject& node, float seconds, Setter apply);

    std::weak_ptr<Run> run_;
};

}  // namespace kit
