/*
 * Drives a component tween: each update uses up the delay, moves the progress in the present
 * direction, and shows the curve's value through the derived class's Apply. Progress is always
 * measured from `from` to `to`, so playing in reverse lowers it.
 */
#include "kit/tween/Tween.h"

#include <cmath>

#include "engine/resources/Fields.h"
#include "engine/time/Time.h"

namespace kit {

void Tween::Describe(engine::Fields& fields) {
    fields("duration", duration);
    fields("delay", delay);
    fields("curve", curve);
    fields("loop", loop);
    fields("replay", replay);
    fields("gameTime", gameTime);
    // Describing the tween creates its Ending, as the field needs a place to live.
    fields("finish", Ends().finish);
}

Tween::Ending& Tween::Ends() {
    if (!ending_) ending_ = std::make_unique<Ending>();
    return *ending_;
}

void Tween::Restart() {
    // The direction must be set first, since the reset picks the end to show by it.
    PlayForward();
    ResetToBeginning();
}

void Tween::ResetToBeginning() {
    waited_ = 0;
    finished_ = false;
    SetProgress(forward_ ? 0 : 1);
}

void Tween::SetProgress(float progress) {
    progress_ = engine::Clamp01(progress);
    // Only the progress is clamped; the curve's result may go beyond 0..1.
    Apply(curve.Evaluate(progress_));
}

void Tween::OnEnable() {
    finished_ = false;
    // Without replay, enabling goes on from the progress already reached.
    if (!replay) return;
    forward_ = true;
    ResetToBeginning();
}

void Tween::OnUpdate() {
    if (finished_) return;
    const float seconds = gameTime ? engine::Time::Delta() : engine::Time::UnscaledDelta();
    // A frame that outlasts the delay spends the rest on the motion: with 0.1 left to wait, a
    // frame of 0.25 advances by 0.15.
    const float stillToWait = std::max(delay - waited_, 0.f);
    waited_ += std::min(seconds, stillToWait);
    if (seconds < stillToWait) {
        // Keeps showing the present value while it waits.
        SetProgress(progress_);
    } else {
        Advance(seconds - stillToWait);
    }
}

void Tween::Play(bool forward) {
    SetEnabled(true);
    forward_ = forward;
    finished_ = false;
}

void Tween::Advance(float seconds) {
    // How far it has come in its present direction, in whole runs.
    float run = (forward_ ? progress_ : 1 - progress_) + (duration > 0 ? seconds / duration : 1);
    // A duration of zero counts as one whole run in each frame.
    const bool ended = run >= 1 && loop == Loop::once;
    // Going forward from 0.9, a step of 0.3 makes 1.2: it turns round, 0.2 remains, and the
    // progress becomes 0.8. A run of 2.2 has turned twice and keeps its direction.
    if (loop == Loop::pingPong && std::fmod(run, 2.f) >= 1) TurnRound();
    if (loop != Loop::once) run = std::fmod(run, 1.f);

    SetProgress(forward_ ? run : 1 - run);
    if (ended) End();
}

void Tween::End() {
    // All state is settled before the handlers run, so that one of them may restart this tween
    // without having that undone.
    finished_ = true;
    waited_ = 0;
    // One that replays has to stay enabled to learn when its object is shown.
    if (!replay) SetEnabled(false);
    if (!ending_) return;
    ending_->finish();
    ending_->onFinished();
}

}  // namespace kit
