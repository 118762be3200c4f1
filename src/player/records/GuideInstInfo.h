#pragma once

#include "player/records/InstInfo.h"

namespace Tavrin {

class GuideInfo;

BASE_ENUM(EGuideStatus, UnStart, UnCompleted, Completed);

// The status of one tutorial step. Its id is the guide id.
class GuideInstInfo : public InstInfo, public SaveRecord<GuideInstInfo, GuideInst> {
public:
    EGuideStatus GuideStatus() const { return static_cast<EGuideStatus>(getIntVal("status")); }
    void SetGuideStatus(EGuideStatus status);
    std::shared_ptr<GuideInfo> guideInfo() const;

    // An uncompleted step is active unless it still waits for its trigger. The flag is not saved.
    bool bActived() const;
    void SetBActived(bool triggered) { triggered_ = triggered; }

    static Ptr byGuideID(int guideId) { return Find(guideId); }
    // Adds the record when it is missing.
    static void SetGuideStatus(int guideId, EGuideStatus status);
    static EGuideStatus GetGuideStatus(int guideId);

private:
    bool triggered_ = false;
};

}  // namespace Tavrin
