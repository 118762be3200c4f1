#pragma once

#include "battle/ai/ComponentAI.h"

namespace Tavrin {

// The rest that a behaviour takes after each cast. It starts to run only once the cast has ended.
class WoodenTime {
public:
    // Takes the length of a rest from the row, and ends the one under way.
    void Load(const AIData& data) {
        woodenTimeGap_ = data.GetFloatData(AIDataFiled::AICombat_woodenTime);
        woodenTimer_ = 0;
    }
    bool IsValid() const { return woodenTimeGap_ >= 0; }
    bool IsResting() const { return woodenTimer_ > 0; }

    void Begin() { woodenTimer_ = woodenTimeGap_; }
    void WaitForCast() { canCaculateWoodenTime_ = false; }
    void Update(bool casting) {
        if (!canCaculateWoodenTime_) {
            canCaculateWoodenTime_ = !casting;
        } else if (IsResting()) {
            woodenTimer_ -= ComponentAI::delta();
        }
    }

private:
    float woodenTimeGap_ = 0;
    float woodenTimer_ = 0;
    bool canCaculateWoodenTime_ = true;
};

}  // namespace Tavrin
