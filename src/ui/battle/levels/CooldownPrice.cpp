/*
 * Shows the price of skipping a level's cooldown and lowers it as the time runs out. SetCost takes
 * the starting values and starts a tick each second, which ends itself when no time is left.
 */
#include "ui/battle/levels/CooldownPrice.h"

#include "core/util/Utility.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/framework/Fill.h"

namespace Tavrin {
namespace {

constexpr int kSecondsPerBaozi = 600;

}  // namespace

ENGINE_COMPONENT(CooldownPrice);

void CooldownPrice::Describe(engine::Fields& fields) {
    fields("costLab", costLab_);
    fields("timeLeftLab", timeLeftLab_);
}

void CooldownPrice::SetCost(const std::shared_ptr<LevelInfo>& level) {
    const eInstanceLevelType mode = SystemLevelInfo::self().CurInstLevelType();
    cost_ = level ? LevelInstInfo::GetCost(level, mode) : 0;
    leftSeconds_ = level ? LevelInstInfo::GetCooldownLeftTime(level, mode) : 0;
    Fill::Show(costLab_, cost_ > 0);
    Fill::Show(timeLeftLab_, cost_ > 0);
    Fill::SetText(costLab_, cost_);
    // Stops the ticks of the previous level, or two timers would run the new countdown at double
    // speed.
    CancelInvoke(&CooldownPrice::UpdateTimeLeft);
    InvokeRepeating(&CooldownPrice::UpdateTimeLeft, 0, 1);
}

void CooldownPrice::UpdateTimeLeft() {
    if (--leftSeconds_ < 0) {
        timeLeftLab_->SetText("");
        Fill::Show(costLab_, false);
        return CancelInvoke(&CooldownPrice::UpdateTimeLeft);
    }
    timeLeftLab_->SetText(Utility::TimeSpan2String(base::TimeSpan::FromSeconds(leftSeconds_)));
    // At 1199 seconds the bound is 1199 / 600 + 1 = 2, and at 599 it is 1. Taking the minimum
    // means the price can fall but never rise during a countdown.
    cost_ = static_cast<int>(std::min<std::int64_t>(cost_, leftSeconds_ / kSecondsPerBaozi + 1));
    Fill::SetText(costLab_, cost_);
}

}  // namespace Tavrin
