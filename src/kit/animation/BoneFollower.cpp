/*
 * Ties objects to a skeleton in the late update: one component copies a bone's position, the other
 * mirrors its object whenever the skeleton's flip differs from the state it last applied.
 */
#include "kit/animation/BoneFollower.h"

#include "engine/resources/Fields.h"
#include "kit/animation/SkeletonAnimation.h"

namespace kit {

ENGINE_COMPONENT(BoneFollower);
ENGINE_COMPONENT(MirrorWithSkeleton);

void BoneFollower::Describe(engine::Fields& fields) {
    fields("skeleton", skeleton);
    fields("bone", bone);
}

void BoneFollower::OnLateUpdate() {
    const auto local = skeleton ? skeleton->BonePosition(bone) : std::nullopt;
    if (!local) return;
    // BonePosition already includes the flip, so only the transform of the skeleton's object is
    // left to apply.
    const engine::Vec3 world = skeleton->Node().TransformPoint({*local, 0});
    Node().SetPosition({world.x, world.y, Node().Position().z});
}

void MirrorWithSkeleton::OnWake() {
    skeleton_ = Node().GetComponentInParent<SkeletonAnimation>();
    if (skeleton_) skeleton_->onFlip += {this, &MirrorWithSkeleton::OnFlip};
}

// Caught up, it has nothing to do until the next flip.
void MirrorWithSkeleton::OnLateUpdate() {
    Refresh();
    PauseLateUpdate();
}

void MirrorWithSkeleton::Refresh() {
    // Mirroring undoes itself, so mirrored_ has to keep step: x goes from 2 to -2, and back to 2
    // at the next flip. Two flips between refreshes cancel out.
    if (!skeleton_ || skeleton_->FlipX() == mirrored_) return;
    constexpr engine::Vec3 kMirror{-1, 1, 1};
    mirrored_ = skeleton_->FlipX();
    Node().SetLocalPosition(Node().LocalPosition() * kMirror);
    Node().SetLocalScale(Node().LocalScale() * kMirror);
}

}  // namespace kit
