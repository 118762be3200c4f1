/*
 * Init places the effect in one of three ways, then starts its animator and its life clock. For a
 * bone or a point of the field it makes a holder object under the bullet root, which this class
 * must also remove; otherwise the effect becomes a child within the unit's own hierarchy.
 * DoDestroy ends the life, called by a timer or, while EditMode is set, by DoTick.
 */
#include "battle/scene/effects/Effect2dBehaviour.h"

#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/CacheManager.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/time/Time.h"
#include "kit/animation/Animator.h"
#include "kit/animation/BoneFollower.h"
#include "kit/animation/SkeletonAnimation.h"

namespace Tavrin {
namespace {

constexpr const char* kRootBone = "root";

// The first skeleton below the unit's object, where its model is; else one on the object itself.
engine::Ref<kit::SkeletonAnimation> FollowedSkeleton(const engine::SceneObject& unit) {
    for (const engine::SceneObject* child : unit.ChildList()) {
        // Inactive children are passed over, so the effect does not follow the skeleton of a
        // hidden model.
        if (!child->ActiveSelf()) continue;
        if (auto skeleton = child->GetComponentInChildren<kit::SkeletonAnimation>()) return skeleton;
    }
    return unit.GetComponent<kit::SkeletonAnimation>();
}

}  // namespace

ENGINE_COMPONENT(Effect2dBehaviour);

void Effect2dBehaviour::Describe(engine::Fields& fields) {
    fields("followBone", followBone);
    fields("DelaySeconds", DelaySeconds);
    fields("LiveTime", LiveTime);
    fields("EditMode", EditMode);
}

void Effect2dBehaviour::Init(engine::SceneObject& obj, engine::Vec3 orginPos, const std::string& boneName,
                             const std::string& objName, float liveSeconds, bool isZSHero, bool noAttached) {
    ParentObj_ = nullptr;
    if (followBone.empty()) followBone = boneName;
    // Zeroed before any parenting, since Keep::Local carries the local offset along: an effect
    // without a parent then lands exactly on its new one.
    Node().SetPosition(engine::kZero);

    if (followBone == kRootBone && objName.empty()) {
        Node().SetParent(&obj, engine::Keep::Local);
    } else if (!followBone.empty() || isZSHero || objName.empty()) {
        // A node name decides the place only when followBone is empty and isZSHero is false. It is
        // ignored here.
        PutInHolder(obj);
        if (followBone != kRootBone) ParentObj_->SetPosition(orginPos);
    } else {
        PutOnNode(obj, objName);
    }
    // Without a holder the effect may hang in the unit's hierarchy and would travel with it, so it
    // moves out. A holder already lies under the bullet root.
    if (noAttached && !ParentObj_) Node().SetParent(AvatarManager::GetInstance().BulletRoot);

    AnimEffect_ = GetComponent<kit::Animator>();
    Play();
    Invoke(&Effect2dBehaviour::Play, DelaySeconds);
    StartLife(liveSeconds);
}

void Effect2dBehaviour::PutInHolder(const engine::SceneObject& unit) {
    ParentObj_ =
        engine::SceneObject::Create(Node().Name() + "_root", AvatarManager::GetInstance().BulletRoot);
    ParentObj_->SetLayer(engine::Layers::Index(AvatarBehaviour::kLayer));
    Node().SetParent(ParentObj_, engine::Keep::Local);

    const auto skeleton = FollowedSkeleton(unit);
    // With no skeleton or no bone to follow, the holder alone decides where the effect is.
    if (!skeleton || followBone.empty() || followBone == kRootBone) return;
    const auto follower = Node().GetOrAddComponent<kit::BoneFollower>();
    follower->skeleton = skeleton;
    follower->bone = followBone;
}

void Effect2dBehaviour::PutOnNode(engine::SceneObject& unit, const std::string& nodeName) {
    const auto node = Utility::SearchHierarchyForBone(&unit, nodeName);
    // A missing node is only logged: the effect keeps the parent it had, and Init goes on to play
    // and time it.
    if (!node) return DebugManager::LogError("no bone found : " + nodeName);
    Node().SetParent(node, engine::Keep::Local);
}

void Effect2dBehaviour::StartLife(float liveSeconds) {
    durTime_ = 0;
    lastTime_ = engine::Time::RealNow();
    // The override stays in LiveTime: after an Init with 3, a later one with 0 lasts 3 seconds
    // too. A negative value sets no timer.
    if (liveSeconds != 0) LiveTime = liveSeconds;
    if (LiveTime >= 0) Invoke(&Effect2dBehaviour::DoDestroy, LiveTime);
}

void Effect2dBehaviour::Play() {
    if (AnimEffect_) AnimEffect_->SetEnabled(true);
}

void Effect2dBehaviour::DoDestroy() {
    if (IsDestroyed()) return;
    CancelInvoke(&Effect2dBehaviour::DoDestroy);
    // The effect goes back to the cache before its holder is destroyed, because destroying a
    // parent takes its children along.
    CacheManager::GetInstance().Despawn(&Node());
    engine::DestroyImmediate(ParentObj_);
}

// An effect that removes itself early must not leave its holder behind.
void Effect2dBehaviour::OnDestroy() {
    engine::Destroy(ParentObj_);
}

void Effect2dBehaviour::DoTick() {
    if (!EditMode) return;
    const float now = engine::Time::RealNow();
    // StartLife sets lastTime_, so the first step covers just the time since Init.
    const float passed = now - std::exchange(lastTime_, now);
    if (AnimEffect_ && AnimEffect_->Enabled()) AnimEffect_->Advance(passed);
    durTime_ += passed;
    if (durTime_ > LiveTime) DoDestroy();
}

}  // namespace Tavrin
