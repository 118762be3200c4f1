/*
 * Turns a star count into a material toggle and into the visibility of slots and objects. SetStars
 * decides, SetHideStarSFX keeps the hidden state, and DressSlots writes that state to the
 * skeleton, again in each late update while hidden.
 */
#include "battle/scene/view/StarAutoActiveBehaviour.h"

#include "core/util/CTools.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Fields.h"
#include "kit/animation/SkeletonAnimation.h"

namespace Tavrin {
namespace {

constexpr int kSheenStars = 3;

}  // namespace

ENGINE_COMPONENT(StarAutoActiveBehaviour);

void StarAutoActiveBehaviour::SlotAttachment::Describe(engine::Fields& fields) {
    fields("slot", slot);
}

void StarAutoActiveBehaviour::Describe(engine::Fields& fields) {
    fields("starSlots", starSlots);
    fields("starObjs", starObjs);
}

void StarAutoActiveBehaviour::OnWake() {
    skeleton_ = GetComponent<kit::SkeletonAnimation>();
    if (!skeleton_) return;
    // Hiding writes null into the slot, so the attachment has to be remembered first or it could
    // not be put back.
    for (SlotAttachment& star : starSlots) star.cachedAttachment = skeleton_->AttachmentOf(star.slot);
}

void StarAutoActiveBehaviour::SetStars(int stars) {
    // An unchanged count does nothing; stars_ starts at kFullStars.
    if (std::exchange(stars_, stars) == stars) return;
    if (const auto renderer = GetComponent<engine::MeshRenderer>()) {
        renderer->properties.SetFloat(engine::property::kToggled, stars >= kSheenStars ? 1 : 0);
    }
    // With 4 stars the toggle is 1 but the slots and objects are hidden; with 5 both show.
    SetHideStarSFX(stars < kFullStars);
}

void StarAutoActiveBehaviour::SetHideStarSFX(bool hide) {
    if (std::exchange(hideStarSFX_, hide) == hide) return;
    DressSlots();
    for (const auto& star : starObjs) CTools::showAll(star, !hide);
}

// Something may have put an attachment back during the frame.
void StarAutoActiveBehaviour::OnLateUpdate() {
    if (hideStarSFX_) DressSlots();
}

void StarAutoActiveBehaviour::DressSlots() {
    if (!skeleton_) return;
    for (const SlotAttachment& star : starSlots) {
        skeleton_->SetAttachment(star.slot, hideStarSFX_ ? nullptr : star.cachedAttachment);
    }
}

}  // namespace Tavrin
