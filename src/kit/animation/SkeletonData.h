#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "kit/tween/Ease.h"

namespace kit {

// Where a bone is, from its parent or from its rest. Lengths are sprite pixels.
struct BonePose {
    float rotation = 0;
    engine::Vec2 position{0, 0};
    float scale = 1;
};

// A sprite as it sits on a slot's bone.
struct Attachment {
    std::string sprite;
    BonePose place;
    engine::Color color;
};

struct SkeletonClip {
    struct Pose {
        float time = 0;
        Ease ease = Ease::inOutSine;
        std::vector<BonePose> bones;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    float Duration() const { return poses.back().time; }

    std::string name;
    std::vector<Pose> poses;  // At least one, in order of time.
    std::vector<Event> events;
};

// The contents of a file under content/skeletons; docs/animation.md describes it.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1;
        BonePose rest;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        std::optional<Attachment> attachment;
    };

    // Read once and kept. Null, after one error, for a missing or malformed file.
    static const SkeletonData* Load(const std::string& path);
    // Makes a skeleton known without a file. Throws when it is malformed.
    static void Add(const std::string& path, std::string_view json);

    // These give -1 or null for an unknown name.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const SkeletonClip* FindClip(std::string_view name) const;
    bool HasEvent(std::string_view name) const;

    float pixelsPerUnit = 100;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<SkeletonClip> clips;
};

}  // namespace kit
