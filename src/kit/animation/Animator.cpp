/*
 * Runs one named clip at a time: Play makes it current and shows its first moment, and Advance
 * moves the time on, shows the result and then fires the events it has passed. A handler may call
 * Play or destroy the animator, so FireEvents checks for both after each call, and Advance then
 * abandons the step.
 */
#include "kit/animation/Animator.h"

#include "engine/resources/Fields.h"
#include "engine/time/Time.h"

namespace kit {

ENGINE_COMPONENT(Animator);

void Animator::Describe(engine::Fields& fields) {
    fields("clips", clips);
    fields("triggers", triggers);
    fields("playOnEnable", playOnEnable);
    fields("speed", speed);
    fields("realTime", realTime);
}

void Animator::OnEnable() {
    if (current_.empty()) Play(playOnEnable);
}

void Animator::OnDisable() {
    // Forgetting the clip makes the next OnEnable start playOnEnable again. When only the
    // component is disabled, the clip is kept and goes on from there.
    if (!Node().ActiveInHierarchy()) current_.clear();
}

void Animator::OnUpdate() {
    Advance(realTime ? engine::Time::UnscaledDelta() : engine::Time::Delta());
}

bool Animator::Play(std::string_view name) {
    const auto found = clips.find(name);
    if (found == clips.end()) return false;
    current_ = found->first;
    time_ = 0;
    // Below 0, so that an event at time 0 still fires on the next Advance.
    firedUpTo_ = -1;
    ++playCount_;
    found->second.ShowAt(Node(), 0);
    return true;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (const auto found = triggers.find(trigger); found != triggers.end()) Play(found->second);
}

float Animator::NormalizedTime() const {
    const auto found = clips.find(current_);
    return found != clips.end() && found->second.duration > 0 ? time_ / found->second.duration : 1;
}

void Animator::Advance(float seconds) {
    const auto found = clips.find(current_);
    if (found == clips.end()) return;
    const AnimatorClip& clip = found->second;
    // A finished clip leaves its objects to whoever moves them next.
    if (!clip.loop && firedUpTo_ >= clip.duration) return;

    const auto parameter = floats_.find(clip.speedParameter);
    time_ += std::max(0.0f, seconds * speed * (parameter == floats_.end() ? 1 : parameter->second));
    // With a duration of 1, a step from 0.9 to 1.2 fires the events after 0.9 up to 1, wraps to
    // 0.2, then fires those from 0 to 0.2.
    if (clip.loop && time_ >= clip.duration) {
        if (!FireEvents(clip, clip.duration)) return;
        time_ = engine::Repeat(time_, clip.duration);
        firedUpTo_ = -1;
    }
    time_ = std::min(time_, clip.duration);
    clip.ShowAt(Node(), time_);
    if (FireEvents(clip, time_) && !clip.loop && time_ >= clip.duration) Play(clip.next);
}

bool Animator::FireEvents(const AnimatorClip& clip, float upTo) {
    const int play = playCount_;
    // Moved on before the calls, so that the -1 set by a handler's Play is not overwritten.
    const float from = std::exchange(firedUpTo_, upTo);
    for (const AnimatorEvent& event : clip.events) {
        if (event.time <= from || event.time > upTo) continue;
        Node().Call(event.method, event.argument);
        if (play != playCount_ || IsDestroyed()) return false;
    }
    return true;
}

}  // namespace kit
