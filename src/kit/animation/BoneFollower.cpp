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
    const engine::Vec3 world = skeleton->Node().TransformPoint({*local, 0});
    Node().SetPosition({world.x, world.y, Node().Position().z});
}

void MirrorWithSkeleton::OnWake() {
    skeleton_ = Node().GetComponentInParent<SkeletonAnimation>();
}

void MirrorWithSkeleton::Refresh() {
    if (!skeleton_ || skeleton_->flipX == mirrored_) return;
    constexpr engine::Vec3 kMirror{-1, 1, 1};
    mirrored_ = skeleton_->flipX;
    Node().SetLocalPosition(Node().LocalPosition() * kMirror);
    Node().SetLocalScale(Node().LocalScale() * kMirror);
}

}  // namespace kit
