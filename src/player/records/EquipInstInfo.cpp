/*
 * Reads and sets how many of a piece of equipment the player owns, where a name without a row
 * counts as 0.
 */
#include "player/records/EquipInstInfo.h"

#include "base/Numbers.h"
#include "data/records/item/EquipmentInfo.h"
#include "engine/Log.h"

namespace Tavrin {

std::shared_ptr<EquipmentInfo> EquipInstInfo::equipmentInfo() const {
    return EquipmentInfo::datasByName()[name()];
}

int EquipInstInfo::GetEquipCount(const std::string& name) {
    const Ptr stock = byName(name);
    return stock ? stock->count() : 0;
}

void EquipInstInfo::SetCount(const std::string& name, int count, bool showPop) {
    if (!EquipmentInfo::IsEquipment(name)) return engine::Log::Error("EquipmentInfo don't have: " + name);
    // A new stock shows its whole count; an owned one only what it gains.
    const Ptr owned = byName(name);
    // With 3 owned, setting 5 gives a gain of 2, and setting 1 gives -2, which shows nothing.
    const int gain = owned ? base::SaturatingSub(count, owned->count()) : count;
    Put(name, [&](EquipInst& row) { row.count = count; });
    if (showPop && (!owned || gain > 0)) ShowGain(name, gain);
}

}  // namespace Tavrin
