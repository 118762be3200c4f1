#pragma once

#include <memory>

#include "base/Delegate.h"
#include "engine/resources/Handler.h"
#include "engine/scene/Behaviour.h"
#include "kit/tween/Curve.h"

namespace kit {

// A component that takes one property of its object between two values. It plays while it is enabled, and
// disables itself at the end; a template keeps one for later with "enabled": false.
class Tween : public engine::Behaviour {
public:
    BASE_NESTED_ENUM(Loop, once, repeat, pingPong);

    // These go on from where the tween is.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Plays forward from the start.
    void Restart();

    bool IsForward() const { return forward_; }
    void TurnRound() { forward_ = !forward_; }
    // Shows the start of the current direction, and waits out the delay again when it next plays.
    void ResetToBeginning();

    // From 0 at `from` to 1 at `to`. Setting it shows it.
    float Progress() const { return progress_; }
    void SetProgress(float progress);

    void Describe(engine::Fields& fields) override;

    // What happens when it ends: a method called by name, then a callback.
    struct Ending {
        engine::Handler finish;
        base::Delegate<void()> onFinished;
    };
    Ending& Ends();

protected:
    // Shows the value that lies `blend` of the way from `from` to `to`. Curves may overshoot 0..1.
    virtual void Apply(float blend) = 0;

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Play(bool forward);
    void Advance(float seconds);
    void End();

    // A frame reads the state and the settings together, and then the values of the derived class, which
    // follow: in this order they fill as few lines of the cache as they can.
    float progress_ = 0;
    float waited_ = 0;
    bool forward_ = true;
    bool finished_ = false;

public:
    bool replay = false;    // Starts over each time the object is shown.
    bool gameTime = false;  // Follows the time scale; otherwise it goes on while the game is paused.
    Loop loop = Loop::once;
    float duration = 1;
    float delay = 0;
    Curve curve;

private:
    std::unique_ptr<Ending> ending_;  // Made when first asked for, since no frame reads it.
};

}  // namespace kit
