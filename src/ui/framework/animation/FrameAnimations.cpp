/*
 * Moves widgets through numbered frames, or scrolls their texture a little on each update.
 * SeqAnimation derives its frame from the elapsed time, so a slow update skips frames, while
 * UITextureAnim steps through textures gathered on waking and falls behind instead. UIFrameAnim
 * leaves the stepping to the SpriteAnimation on its object and only sets it up.
 */
#include "ui/framework/animation/FrameAnimations.h"

#include <fmt/core.h>

#include "base/Files.h"
#include "base/Numbers.h"
#include "engine/Log.h"
#include "engine/render/Art.h"
#include "engine/resources/Fields.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "kit/widgets/Image.h"
#include "kit/widgets/Sprite.h"
#include "kit/widgets/SpriteAnimation.h"

namespace Tavrin {

ENGINE_COMPONENT(SeqAnimation);
ENGINE_COMPONENT(UIFrameAnim);
ENGINE_COMPONENT(UITextureAnim);
ENGINE_COMPONENT(UITextureUVAnim);

void SeqAnimation::Describe(engine::Fields& fields) {
    fields.Optional("sprAni", sprAni_);
    fields("strAniBaseName", baseName_);
    fields("startID", startID_);
    fields("Length", length_);
    fields("frameCount", framesPerSecond_);
    fields("loop", loop_);
    fields("bAuto", auto_);
    fields("bTrueTime", trueTime_);
}

void SeqAnimation::OnWake() {
    if (!sprAni_) sprAni_ = GetComponent<kit::Sprite>();
    if (!auto_) StopAnimation();
}

void SeqAnimation::PlayAnimation() {
    // Set before the activation, because OnWake hides the object again if it runs while auto_ is
    // still false.
    auto_ = true;
    time_ = 0;
    Node().SetActive(true);
}

void SeqAnimation::OnUpdate() {
    time_ += trueTime_ ? engine::Time::UnscaledDelta() : engine::Time::Delta();
    const int frame = base::TruncateToInt(time_ * framesPerSecond_);
    // The length is tested first, since the modulo below would divide by zero. With startID_ 1,
    // length_ 10 and 30 frames a second, 0.5 s gives frame 15: a loop shows 1 + 15 % 10 = 6,
    // written 0006, while a single run has ended.
    if (length_ <= 0 || (frame >= length_ && !loop_)) return StopAnimation();
    sprAni_->SetSpriteName(fmt::format("{}{:04}", baseName_, startID_ + frame % length_));
}

void UIFrameAnim::Play(const std::string& animName) {
    const auto frames = GetComponent<kit::SpriteAnimation>();
    frames->SetNamePrefix(animName);
    frames->SetEnabled(true);
    frames->SetFrameIndex(engine::Random::Range(0, 100));
}

bool UIFrameAnim::IsPlaying(const std::string& animName) const {
    return GetComponent<kit::SpriteAnimation>()->NamePrefix() == animName;
}

void UIFrameAnim::Stop() {
    GetComponent<kit::SpriteAnimation>()->SetEnabled(false);
}

void UIFrameAnim::setDir(bool left) {
    GetComponent<kit::Sprite>()->flipX = !left;
}

int UIFrameAnim::getCurFrameIndex() const {
    return GetComponent<kit::SpriteAnimation>()->FrameIndex();
}

void UITextureAnim::OnWake() {
    const engine::Texture* frame = GetComponent<kit::Image>()->Texture();
    const std::string first = frame ? base::FileStem(frame->Name()) : "";
    // Cuts off the number: "fire_00000" gives "fire". A name without an underscore stays whole.
    const std::string name = first.substr(0, first.rfind('_'));
    while (frame) {
        textures_.push_back(frame);
        // The size after the push is the next number, 1 after the first texture. The first number
        // not found ends the list.
        frame = engine::Art::FindTexture(fmt::format("SkillsAnim/{0}/{0}_{1:05}", name, textures_.size()));
    }
    engine::Log::Info(fmt::format("textures count: {}", textures_.size()));
}

void UITextureAnim::OnUpdate() {
    timer_ -= engine::Time::Delta();
    if (timer_ > 0 || textures_.empty()) return;
    // Restarts in full without carrying the overshoot, so one update moves on by at most one
    // texture.
    timer_ = kInterval;
    GetComponent<kit::Image>()->SetTexture(textures_[index_]);
    index_ = (index_ + 1) % textures_.size();
}

void UITextureUVAnim::Describe(engine::Fields& fields) {
    fields("fXSpeed", speed_.x);
    fields("fYSpeed", speed_.y);
}

void UITextureUVAnim::OnUpdate() {
    engine::Rect& uv = GetComponent<kit::Image>()->uvRect;
    uv.x -= speed_.x * engine::Time::Delta();
    uv.y -= speed_.y * engine::Time::Delta();
}

}  // namespace Tavrin
