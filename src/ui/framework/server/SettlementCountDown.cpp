/*
 * Rewrites the label as hours, minutes and seconds whenever the clock value from LoginGame
 * changes, and leaves it alone on the updates between.
 */
#include "ui/framework/server/SettlementCountDown.h"

#include "base/Text.h"
#include "core/util/CoreTools.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "net/login/LoginGame.h"

namespace Tavrin {

ENGINE_COMPONENT(SettlementCountDown);

void SettlementCountDown::Describe(engine::Fields& fields) {
    fields("settlementHour", settlementHour_);
}

void SettlementCountDown::OnUpdate() {
    const std::int64_t now = LoginGame::Instance().getClientTime();
    // serverTime_ starts at -1, so the first update normally writes the label.
    if (std::exchange(serverTime_, now) == now) return;
    const int sinceMidnight = static_cast<int>(now % CoreTools::DAY);
    // Adding a day before the remainder carries a passed hour over to tomorrow. For hour 5 at
    // 22:00, 18000 - 79200 + 86400 = 25200 seconds, shown as 07:00:00.
    const base::TimeSpan left(
        0, 0, (settlementHour_ * CoreTools::HOUR - sinceMidnight + CoreTools::DAY) % CoreTools::DAY);
    GetComponent<kit::Label>()->SetText(
        base::Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds()));
}

}  // namespace Tavrin
