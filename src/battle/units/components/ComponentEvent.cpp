/*
 * Removes one owner's listeners by visiting every event list in both tables, and empties both
 * tables when the component is destroyed.
 */
#include "battle/units/components/ComponentEvent.h"

namespace Tavrin {

ComponentEvent::ComponentEvent() = default;
ComponentEvent::~ComponentEvent() = default;

void ComponentEvent::RemoveAllOf(const base::Tracked& owner) {
    const auto removeFrom = [&owner](auto&... lists) { (lists.RemoveAllOf(owner), ...); };
    std::apply(removeFrom, normal_);
    std::apply(removeFrom, end_);
}

void ComponentEvent::OnDestroy() {
    normal_ = {};
    end_ = {};
}

}  // namespace Tavrin
