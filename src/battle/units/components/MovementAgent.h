#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class NavAgent;
}  // namespace engine

namespace kit {
class Animator;
class SkeletonAnimation;
}  // namespace kit

namespace Tavrin {

class AvatarBase;

// Moves one unit along its lane (the x axis), turns it and plays its animations.
class MovementAgent {
public:
    using Skeletons = std::vector<engine::Ref<kit::SkeletonAnimation>>;

    explicit MovementAgent(AvatarBase* owner) : ownerAvatar_(owner) {}
    virtual ~MovementAgent() = default;

    // Starts a move that ends within `nearDist` (battle distance) of the destination. False when disabled.
    bool MoveTo(engine::Vec3 dest, float nearDist);
    void StopMove();
    // One frame's step toward the destination. The unit moves for as long as "run" is its last animation.
    void DoMove();
    void CustomUpdate() { DoMove(); }
    void SetDestination(engine::Vec3 dest) { moveDest = dest; }
    bool IsMoving() const { return isMoving_; }
    bool HasMovedToTargetPos(engine::Vec3 target, engine::Vec3 current) const;
    // Moves are straight lines, so none of them follows a navigation path.
    bool IsTargetPosOutOfNavMesh() const { return isMoving_; }

    // In battle distance. Reading applies the unit's scale.
    float Radius() const;
    void SetRadius(float radius) { radius_ = radius; }
    // How far the unit is lifted off the ground.
    float BaseOffset() const { return baseOffset_; }
    void SetBaseOffset(float height);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int ResetAvoidancePriority(const AvatarBase* unit);

    // "idle", "run" and "weak" loop; any other animation plays once and falls back to "idle".
    void AnimPlay(const std::string& name);
    const std::string& LastAnimName() const { return lastAnimName_; }
    float AnimSpeed() const;
    void SetAnimSpeed(float animSpeed);
    bool AnimEnable() const;
    void SetAnimEnable(bool enabled);
    // Skeletons have no flags, so this changes nothing.
    void AnimSetBool(std::string_view /*name*/, bool /*value*/) {}

    const Skeletons& SkeletalAnims() const { return skeletalAnims_; }
    void ResetSkeletalAnim(Skeletons skeletons);
    const engine::Ref<kit::Animator>& Anim() const { return anim_; }
    void ResetAnim(engine::Ref<kit::Animator> anim) { anim_ = std::move(anim); }
    const engine::Ref<engine::NavAgent>& NavAgent() const { return navAgent_; }
    void SetNavAgent(engine::Ref<engine::NavAgent> agent) { navAgent_ = std::move(agent); }

    // Turns the scene object about its vertical axis.
    virtual void FaceTarget(AvatarBase* target);
    virtual void FacePoint(engine::Vec3 /*point*/) {}
    virtual bool IsFacePoint(engine::Vec3 /*point*/) const { return false; }
    virtual bool IsFaceLeft() const { return false; }
    virtual bool IsFaceRight() const { return false; }

    float speed = 0.5f;  // World units a second.
    int avoidancePriority = 0;
    engine::Vec3 moveDest{0, 0, 0};
    float moveNearDist = 20;

protected:
    AvatarBase& Unit() const { return *ownerAvatar_; }

private:
    // Shows the facing on the unit's model.
    virtual void SetFlip() {}
    kit::SkeletonAnimation* FirstSkeleton() const;

    AvatarBase* ownerAvatar_;  // Owns the agent, through its action component.
    engine::Ref<kit::Animator> anim_;
    Skeletons skeletalAnims_;
    engine::Ref<engine::NavAgent> navAgent_;
    float radius_ = 100;
    float baseOffset_ = 0;
    bool enabled_ = true;
    bool isMoving_ = false;
    std::string lastAnimName_;
};

// The agent of a flat unit, which faces left or right by being mirrored.
class MovementAgent2D : public MovementAgent {
public:
    explicit MovementAgent2D(AvatarBase* owner);

    void FaceTarget(AvatarBase* target) override;
    void FacePoint(engine::Vec3 point) override;
    bool IsFacePoint(engine::Vec3 point) const override;
    bool IsFaceLeft() const override { return !faceRight_; }
    bool IsFaceRight() const override { return faceRight_; }

private:
    void SetFlip() override;
    void FaceX(float x);

    bool faceRight_;
};

// The agent of a unit with a navigation agent, which turns instead of being mirrored.
class MovementAgent3D : public MovementAgent {
public:
    using MovementAgent::MovementAgent;
};

}  // namespace Tavrin
