/*
 * Keeps the clock of a skeleton's clip and works out a pose from it on request. Advance splits a
 * step where queued clips take over, PlayFor moves the clip's time and wraps loops, and
 * FireEventsUpTo calls the listeners. A listener may start another clip, so each of them compares
 * playCount_ afterwards and gives up if it has changed. sinceStart_ counts all the time since the
 * clip began, while clipTime_ is the place within it. BoneFrames serves both Draw and
 * BonePosition.
 */
#include "kit/animation/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/render/Art.h"
#include "engine/render/Canvas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"

namespace kit {
namespace {

using engine::Vec2;

// Bounds the work of one frame at an absurd time scale.
constexpr int kMaxLoopsPerFrame = 64;

// Angles are blended as plain numbers: 170 to 190 passes through 180, but 170 to -170 passes
// through 0.
BonePose Blend(const BonePose& from, const BonePose& to, float t) {
    return {from.rotation + (to.rotation - from.rotation) * t,
            from.position + (to.position - from.position) * t, from.scale + (to.scale - from.scale) * t};
}

std::vector<BonePose> Sample(const SkeletonClip& clip, float time) {
    // ReadClip and ReadPose see to it that there is a first pose, that times are in order and that
    // each pose has an entry for every bone. The ease of the later pose shapes the way to it.
    const auto next = std::ranges::upper_bound(clip.poses, time, {}, &SkeletonClip::Pose::time);
    if (next == clip.poses.begin()) return next->bones;
    const auto last = std::prev(next);
    std::vector<BonePose> poses = last->bones;
    if (next == clip.poses.end()) return poses;
    const float t = Evaluate(next->ease, engine::InverseLerp(last->time, next->time, time));
    for (size_t bone = 0; bone < poses.size(); ++bone) poses[bone] = Blend(poses[bone], next->bones[bone], t);
    return poses;
}

}  // namespace

ENGINE_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Describe(engine::Fields& fields) {
    fields.Asset("skeleton", skeleton, "skeleton");
    fields("animation", animation);
    fields("loop", loop);
    fields("timeScale", timeScale);
    fields("flipX", flipX_);
}

void SkeletonAnimation::OnWake() {
    Node().GetOrAddComponent<engine::MeshRenderer>()->drawShape = {this, &SkeletonAnimation::Draw};
    // A clip set before waking, or taken over by FreezeAs, is kept.
    if (!current_.clip) SetAnimation(animation, loop);
}

void SkeletonAnimation::OnUpdate() {
    Advance(engine::Time::Delta());
}

const SkeletonData* SkeletonAnimation::Data() const {
    // Once found, the data stays, so changing the skeleton name alone has no effect after that.
    if (!data_) data_ = SkeletonData::Load(skeleton);
    return data_;
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return Data() && Data()->FindClip(name);
}

bool SkeletonAnimation::HasEvent(std::string_view name) const {
    return Data() && Data()->HasEvent(name);
}

float SkeletonAnimation::DurationOf(std::string_view name) const {
    return HasAnimation(name) ? Data()->FindClip(name)->Duration() : 0;
}

bool SkeletonAnimation::SetAnimation(std::string_view name, bool looping) {
    if (!HasAnimation(name)) return false;
    queue_.clear();
    Begin({Data()->FindClip(name), looping});
    return true;
}

bool SkeletonAnimation::AddAnimation(std::string_view name, bool looping, float delay) {
    if (!current_.clip) return SetAnimation(name, looping);
    if (!HasAnimation(name)) return false;
    // The delay is stored as seconds from the start of the clip before it: after a clip of 2
    // seconds, a delay of 0 becomes 2. A looping clip thus gives way after one round.
    const Entry& before = queue_.empty() ? current_ : queue_.back();
    queue_.push_back({Data()->FindClip(name), looping, delay > 0 ? delay : before.clip->Duration()});
    return true;
}

void SkeletonAnimation::Begin(const Entry& entry) {
    current_ = entry;
    sinceStart_ = clipTime_ = 0;
    nextEvent_ = 0;
    ++playCount_;
}

void SkeletonAnimation::Advance(float seconds) {
    float left = seconds * timeScale;
    if (!current_.clip || !(left > 0)) return;
    // A clip plays out, events and all, up to the moment at which the next takes over.
    while (!queue_.empty() && sinceStart_ + left >= queue_.front().delay) {
        // With a delay of 2, 1.75 elapsed and 0.5 left, the old clip gets 0.25 and the next one
        // the other 0.25. A clip already past that moment gets 0.
        const float share = std::max(queue_.front().delay - sinceStart_, 0.0f);
        const int play = playCount_;
        PlayFor(share);
        // A listener's SetAnimation has emptied the queue, so its front must not be touched; the
        // rest of the step is dropped.
        if (play != playCount_) return;
        left -= share;
        Begin(queue_.front());
        queue_.pop_front();
    }
    PlayFor(left);
}

void SkeletonAnimation::PlayFor(float seconds) {
    const int play = playCount_;
    const float duration = CurrentDuration();
    sinceStart_ += seconds;
    // Only clipTime_ is capped. sinceStart_ takes the whole step, because the queue's delays are
    // measured against it.
    clipTime_ += std::min(seconds, duration * kMaxLoopsPerFrame);
    while (current_.loop && duration > 0 && clipTime_ >= duration) {
        FireEventsUpTo(duration);
        if (play != playCount_) return;
        clipTime_ -= duration;
        nextEvent_ = 0;
    }
    clipTime_ = std::min(clipTime_, duration);
    FireEventsUpTo(clipTime_);
}

void SkeletonAnimation::FireEventsUpTo(float time) {
    const int play = playCount_;
    const auto& events = current_.clip->events;
    while (play == playCount_ && nextEvent_ < events.size() && events[nextEvent_].time <= time) {
        // The index moves on before the call, so a listener that itself calls Advance does not
        // meet the same event again.
        const std::string& name = events[nextEvent_++].name;
        ++timesFired_[name];
        engine::Guard([&] { onEvent(name); });
    }
}

void SkeletonAnimation::SetFlipX(bool flip) {
    if (flip == flipX_) return;
    flipX_ = flip;
    onFlip();
}

// A time scale of 0 makes Advance return at once, so the copied clipTime_ stands still. The flip
// goes through SetFlipX so that its listeners hear of it.
void SkeletonAnimation::FreezeAs(const SkeletonAnimation& source) {
    skeleton = source.skeleton;
    SetFlipX(source.flipX_);
    timeScale = 0;
    data_ = source.data_;
    wardrobe_ = source.wardrobe_;
    current_ = source.current_;
    clipTime_ = source.clipTime_;
}

engine::Wait SkeletonAnimation::WaitForEvent(std::string name) {
    // A map entry keeps its address when others are added, so the reference lasts as long as the
    // component; that is why self is tested first. Comparing with the count at the call keeps
    // earlier firings from ending the wait.
    const int& count = timesFired_[name];
    return engine::Until([self = engine::Ref<SkeletonAnimation>(this), &count, before = count] {
        return self && count != before;
    });
}

// Filled on first use from the slots' own attachments, in slot order, so that one index serves
// both lists.
std::vector<SkeletonAnimation::Worn>& SkeletonAnimation::Wardrobe() const {
    if (wardrobe_.empty() && Data()) {
        for (const auto& slot : Data()->slots)
            wardrobe_.push_back({slot.attachment ? &*slot.attachment : nullptr});
    }
    return wardrobe_;
}

const Attachment* SkeletonAnimation::AttachmentOf(std::string_view slot) const {
    const int index = Data() ? Data()->FindSlot(slot) : -1;
    return index < 0 ? nullptr : Wardrobe()[index].attachment;
}

void SkeletonAnimation::SetAttachment(std::string_view slot, const Attachment* attachment) {
    const int index = Data() ? Data()->FindSlot(slot) : -1;
    // Replacing the whole entry also drops the old texture, so Draw looks up the new sprite. Only
    // the pointer is kept: the attachment must live as long as it is worn.
    if (index >= 0) Wardrobe()[index] = {attachment};
}

std::optional<Vec2> SkeletonAnimation::BonePosition(std::string_view bone) const {
    const int index = Data() ? Data()->FindBone(bone) : -1;
    return index < 0 ? std::nullopt : std::optional(BoneFrames()[index].origin);
}

// The position is measured along the parent's axes, and the pose's own scale does not affect it.
// With parent axes (1, 0) and (0, 1), a turn of 90 gives across (0, 1) and up (-1, 0).
SkeletonAnimation::Frame SkeletonAnimation::Frame::Child(const BonePose& pose) const {
    const float cos = std::cos(pose.rotation * engine::kDegToRad) * pose.scale;
    const float sin = std::sin(pose.rotation * engine::kDegToRad) * pose.scale;
    return {Apply(pose.position), across * cos + up * sin, up * cos - across * sin};
}

// Uses data_ directly, so callers go through Data() first. A bone's parent stands earlier in the
// list, so its frame is ready when the child needs it. A move adds to the rest rotation and
// position but multiplies the scale.
std::vector<SkeletonAnimation::Frame> SkeletonAnimation::BoneFrames() const {
    const auto& bones = data_->bones;
    const std::vector<BonePose> moves =
        current_.clip ? Sample(*current_.clip, clipTime_) : std::vector<BonePose>(bones.size());
    // At 100 pixels per unit, a root bone at x 50 lands at 0.5, or at -0.5 when flipped. Every
    // frame derives from the ground, so negating its across axis mirrors the whole skeleton.
    const float unit = 1 / data_->pixelsPerUnit;
    const Frame ground{{0, 0}, {flipX_ ? -unit : unit, 0}, {0, unit}};

    std::vector<Frame> frames;
    frames.reserve(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose &rest = bones[i].rest, &move = moves[i];
        const Frame& parent = bones[i].parent < 0 ? ground : frames[bones[i].parent];
        frames.push_back(parent.Child(
            {rest.rotation + move.rotation, rest.position + move.position, rest.scale * move.scale}));
    }
    return frames;
}

void SkeletonAnimation::Draw(engine::Canvas& canvas) {
    if (!Data()) return;
    const std::vector<Frame> frames = BoneFrames();
    for (size_t slot = 0; slot < Wardrobe().size(); ++slot) {
        Worn& worn = wardrobe_[slot];
        if (worn.attachment && !worn.texture) worn.texture = engine::Art::FindSprite(worn.attachment->sprite);
        if (!worn.texture) continue;
        const Frame frame = frames[data_->slots[slot].bone].Child(worn.attachment->place);
        const auto corner = [&](float u, float v) {
            // Centres the quad on the attachment's place: a texture of 40 by 20 reaches from (-20,
            // -10) to (20, 10) before the frame is applied.
            const Vec2 point = frame.Apply((Vec2(u, v) - 0.5f) * worn.texture->Size());
            return engine::Vertex{{point, 0}, {u, v}, worn.attachment->color};
        };
        canvas.DrawQuad(worn.texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
}

}  // namespace kit
