#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace kit {

class SkeletonAnimation;

// Keeps its object on a bone, at its own depth.
class BoneFollower : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<SkeletonAnimation> skeleton;
    std::string bone;

protected:
    void OnLateUpdate() override;
};

// A socket of a model. A skeleton is mirrored by a flag and not by its transform, so this passes the flag on:
// while the skeleton above is flipped, the object's x position and x scale change sign. It catches up in the
// late update after each flip, and sits out the late updates in between.
class MirrorWithSkeleton : public engine::Behaviour {
public:
    // Catches up at once, for a socket that is read in the frame of the flip.
    void Refresh();

protected:
    void OnWake() override;
    void OnLateUpdate() override;

private:
    void OnFlip() { ResumeLateUpdate(); }

    engine::Ref<SkeletonAnimation> skeleton_;
    bool mirrored_ = false;
};

}  // namespace kit
