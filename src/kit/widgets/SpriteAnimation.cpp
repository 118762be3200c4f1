/*
 * Turns elapsed time into whole frame steps and gives the sprite beside it the name of the frame
 * reached.
 */
#include "kit/widgets/SpriteAnimation.h"

#include "engine/render/Art.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/widgets/Sprite.h"

namespace kit {

ENGINE_COMPONENT(SpriteAnimation);

void SpriteAnimation::Describe(engine::Fields& fields) {
    fields("namePrefix", namePrefix_);
    fields("framesPerSecond", framesPerSecond);
    fields("loop", loop);
}

void SpriteAnimation::SetNamePrefix(std::string prefix) {
    if (prefix == namePrefix_) return;
    namePrefix_ = std::move(prefix);
    FindFrames();
}

void SpriteAnimation::SetFrameIndex(int index) {
    if (frames_.empty()) return;
    // The second remainder handles negative numbers: with 5 frames, -1 gives -1 + 5 = 4. The check
    // above avoids a remainder by zero.
    frameIndex_ = (index % FrameCount() + FrameCount()) % FrameCount();
    if (Sprite* sprite = GetComponent<Sprite>()) sprite->SetSpriteName(frames_[frameIndex_]);
}

void SpriteAnimation::OnUpdate() {
    framesDue_ += engine::Time::UnscaledDelta() * framesPerSecond;
    const int steps = static_cast<int>(framesDue_);
    // The fraction is carried over: steps of 0.4 reach 1.2 at the third update, which advances one
    // frame and keeps 0.2.
    framesDue_ -= steps;
    // Without looping, the limit comes before the wrap, so the last frame stays.
    SetFrameIndex(loop ? frameIndex_ + steps : std::min(frameIndex_ + steps, FrameCount() - 1));
}

void SpriteAnimation::FindFrames() {
    frames_.clear();
    if (!namePrefix_.empty()) frames_ = engine::Art::SpritesStartingWith(namePrefix_);
    frameIndex_ = 0;
    framesDue_ = 0;
    SetFrameIndex(0);
}

}  // namespace kit
