#pragma once

#include <map>
#include <string>

#include "engine/scene/Behaviour.h"
#include "kit/animation/AnimatorClip.h"

namespace kit {

// The animation controller: plays named clips of sprite frames, keyed properties and events, also off screen.
// Disabling it holds the clip where it is; deactivating its object puts it back to the start.
class Animator : public engine::Behaviour {
public:
    // Starts a clip from its beginning. False, with no change, for an unknown name.
    bool Play(std::string_view name);
    bool HasClip(std::string_view name) const { return clips.contains(name); }
    const std::string& CurrentClip() const { return current_; }
    // How much of the current clip has played, from 0 to 1.
    float NormalizedTime() const;

    void SetFloat(const std::string& parameter, float value) { floats_[parameter] = value; }
    // Plays the clip that `triggers` gives for that name.
    void SetTrigger(std::string_view trigger);

    // Moves on by that much time, times the speed. Each frame does this while it is enabled.
    void Advance(float seconds);

    void Describe(engine::Fields& fields) override;

    std::map<std::string, AnimatorClip, std::less<>> clips;
    std::map<std::string, std::string, std::less<>> triggers;
    std::string playOnEnable;
    float speed = 1;
    bool realTime = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    // False when a handler has started another clip or destroyed the animator.
    bool FireEvents(const AnimatorClip& clip, float upTo);

    std::map<std::string, float> floats_;
    std::string current_;
    float time_ = 0;
    float firedUpTo_ = -1;
    int playCount_ = 0;
};

}  // namespace kit
