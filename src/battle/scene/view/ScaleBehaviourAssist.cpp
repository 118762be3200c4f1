/*
 * Scales a unit's view to a goal and later back to 1, each as a leg that CustomUpdate
 * interpolates. ScaleByStart puts this object into the view's assistList, and DestroyThis takes it
 * out after the way back. The object must be owned by a shared_ptr, as both use shared_from_this.
 */
#include "battle/scene/view/ScaleBehaviourAssist.h"

#include <cmath>

#include "battle/scene/view/AvatarBehaviour.h"
#include "core/GameBehaviour.h"

namespace Tavrin {

void ScaleBehaviourAssist::ScaleByStart(AvatarBehaviour* tarBeh, float fscale, float fTime) {
    if (!tarBeh) return;
    tarBeh_ = tarBeh;
    fTime_ = fTime;
    destroyAfterEndScale_ = false;
    // A goal of 1 has no whole change to measure by, and leaves the scale as it is.
    const float wholeChange = std::abs(1 - fscale);
    // The time shrinks with the distance left: for a goal of 2 in 1 second, a view already at 1.5
    // needs 0.5 seconds.
    BeginLeg(fscale,
             wholeChange > 0 ? std::abs(tarBeh->avatarScaleBase() - fscale) * fTime / wholeChange : 0);
    // Replaces the whole list, so any earlier assist of this view is dropped.
    tarBeh->assistList = {shared_from_this()};
}

void ScaleBehaviourAssist::ScaleByEnd() {
    if (!tarBeh_) return;
    destroyAfterEndScale_ = true;
    BeginLeg(1, fTime_);
}

void ScaleBehaviourAssist::BeginLeg(float goal, float seconds) {
    canScale_ = true;
    curAvatarScaleBase_ = tarBeh_->avatarScaleBase();
    toAvatarScaleBase_ = goal;
    scaleTime_ = seconds;
    // Counts the fraction of the leg, not seconds: a tick of 0.1 in a leg of 0.5 adds 0.2.
    delTimer_ = 0;
}

void ScaleBehaviourAssist::DestroyThis() {
    canScale_ = false;
    if (tarBeh_) std::erase(tarBeh_->assistList, shared_from_this());
}

void ScaleBehaviourAssist::CustomUpdate() {
    if (!canScale_ || !tarBeh_) return;
    if (scaleTime_ > 0) {
        delTimer_ += GameBehaviour::delt() / scaleTime_;
        tarBeh_->SetAvatarScaleBase(engine::Lerp(curAvatarScaleBase_, toAvatarScaleBase_, delTimer_));
    }
    // Has to stay last, because leaving the list may release the last reference to this object.
    if (destroyAfterEndScale_ && (scaleTime_ == 0 || delTimer_ >= 1)) DestroyThis();
}

}  // namespace Tavrin
