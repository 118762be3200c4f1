/*
 * Looks up a runtime name's slot by linear search; an unlisted name keeps kNoSlot.
 */
#include "battle/units/AttrKey.h"

#include <algorithm>

namespace Tavrin {

AttrKey::AttrKey(std::string_view name) : name_(name) {
    const auto found = std::ranges::find(kSlotNames, name);
    if (found != kSlotNames.end()) slot_ = static_cast<int>(found - kSlotNames.begin());
}

}  // namespace Tavrin
