/*
 * Turns a day of the month into its row's key, as 5 into "day5".
 */
#include "data/records/meta/SigninInfo.h"

namespace Tavrin {

std::shared_ptr<SigninInfo> SigninInfo::getSigninItem(int day) {
    constexpr int kLongestMonth = 31;
    return day >= 1 && day <= kLongestMonth ? dataByDay()[fmt::format("day{}", day)] : nullptr;
}

}  // namespace Tavrin
