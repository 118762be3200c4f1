#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "kit/animation/SkeletonData.h"

namespace engine {
class Canvas;
class Texture;
}  // namespace engine

namespace kit {

// Plays the clips of a skeleton, one at a time, and shows the pose through its object's MeshRenderer. Time
// and events run whether or not anything is drawn; the pose is worked out only when someone asks for it.
class SkeletonAnimation : public engine::Behaviour {
public:
    bool HasAnimation(std::string_view name) const;
    bool HasEvent(std::string_view name) const;
    // 0 for an unknown name.
    float DurationOf(std::string_view name) const;

    // Starts a clip from its beginning and forgets those queued. False, with no change, for an unknown name.
    bool SetAnimation(std::string_view name, bool loop);
    // Follows the last clip set or queued, `delay` seconds after that one's start; at 0, after its end.
    bool AddAnimation(std::string_view name, bool loop, float delay = 0);
    // Empty and 0 when there is none. A finished clip stays current, in its last pose.
    std::string CurrentAnimation() const { return current_.clip ? current_.clip->name : ""; }
    float CurrentDuration() const { return current_.clip ? current_.clip->Duration() : 0; }
    // How many times over the current clip has played.
    float NormalizedTime() const { return CurrentDuration() > 0 ? sinceStart_ / CurrentDuration() : 1; }
    // Moves on by that much time, times the time scale. Each frame does this while it is enabled.
    void Advance(float seconds);

    // Shows another skeleton as it stands now, and holds that pose.
    void FreezeAs(const SkeletonAnimation& source);

    // Ends when the event next fires; never, if the skeleton is destroyed first.
    engine::Wait WaitForEvent(std::string name);

    // Null for an unknown or empty slot.
    const Attachment* AttachmentOf(std::string_view slot) const;
    void SetAttachment(std::string_view slot, const Attachment* attachment);
    // In this object's space, mirrored with the skeleton. Nothing for an unknown bone.
    std::optional<engine::Vec2> BonePosition(std::string_view bone) const;

    // Null when the skeleton file is missing or malformed.
    const SkeletonData* Data() const;
    void Describe(engine::Fields& fields) override;

    // Mirrored in x. A change of it is told to the flip's listeners.
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip);

    float timeScale = 1;

private:
    struct Entry {
        const SkeletonClip* clip = nullptr;
        bool loop = false;
        float delay = 0;
    };

    // What every frame's advance reads comes first, so that it shares the behaviour's first cache lines.
    Entry current_;
    float sinceStart_ = 0;
    float clipTime_ = 0;
    size_t nextEvent_ = 0;
    int playCount_ = 0;  // Tells when a listener has started another clip.
    std::deque<Entry> queue_;

public:
    base::Event<const std::string&> onEvent;
    base::Event<> onFlip;
    std::string skeleton;
    std::string animation;  // What it plays when it wakes, and whether that loops.
    bool loop = true;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    // A bone's place in this object's space: a point goes to origin + x * across + y * up.
    struct Frame {
        Frame Child(const BonePose& pose) const;
        engine::Vec2 Apply(engine::Vec2 point) const { return origin + point.x * across + point.y * up; }

        engine::Vec2 origin, across, up;
    };

    struct Worn {
        const Attachment* attachment = nullptr;
        const engine::Texture* texture = nullptr;  // Found when first drawn.
    };

    void Begin(const Entry& entry);
    void PlayFor(float seconds);
    void FireEventsUpTo(float time);
    std::vector<Frame> BoneFrames() const;
    std::vector<Worn>& Wardrobe() const;
    void Draw(engine::Canvas& canvas);

    mutable const SkeletonData* data_ = nullptr;
    mutable std::vector<Worn> wardrobe_;
    std::map<std::string, int> timesFired_;
    bool flipX_ = false;
};

}  // namespace kit
