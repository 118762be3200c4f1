/*
 * Stores how far each tutorial step has come and decides whether a step is active now.
 */
#include "player/records/GuideInstInfo.h"

#include "data/records/meta/GuideInfo.h"

namespace Tavrin {

void GuideInstInfo::SetGuideStatus(EGuideStatus status) {
    // An unchanged status causes no write.
    if (status != GuideStatus()) Change([&](GuideInst& row) { row.status = static_cast<int>(status); });
}

void GuideInstInfo::SetGuideStatus(int guideId, EGuideStatus status) {
    if (const Ptr step = byGuideID(guideId)) return step->SetGuideStatus(status);
    Put(guideId, [&](GuideInst& row) { row.status = static_cast<int>(status); });
}

EGuideStatus GuideInstInfo::GetGuideStatus(int guideId) {
    const Ptr step = byGuideID(guideId);
    return step ? step->GuideStatus() : EGuideStatus::UnStart;
}

std::shared_ptr<GuideInfo> GuideInstInfo::guideInfo() const {
    return GuideInfo::datasByGuideID()[id()];
}

bool GuideInstInfo::bActived() const {
    const auto info = guideInfo();
    // A step without a trigger type is active as soon as it is UnCompleted; any other also needs
    // SetBActived(true) on this same object.
    return info && GuideStatus() == EGuideStatus::UnCompleted && (triggered_ || info->TriggerType().empty());
}

}  // namespace Tavrin
