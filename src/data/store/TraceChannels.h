#pragma once

namespace Tavrin {

// The channels of Trace on which the table store reports.
inline constexpr int kTableTraceChannel = 2;
inline constexpr int kSheetTraceChannel = 3;

}  // namespace Tavrin
