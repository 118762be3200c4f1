/*
 * Answers whether a new state may join those a unit carries, by reading the old state's row at the
 * column named after the new state.
 */
#include "data/records/skill/SkillStateInfo.h"

#include <bit>

namespace Tavrin {

SkillStateInfo::eStateRelation SkillStateInfo::GetRelation(eState oldState, eState newState) {
    // A combination of bits has no column of its own, so it yields no rule.
    const bool hasColumn = std::has_single_bit(static_cast<unsigned>(newState)) && newState != eState::super;
    const auto row = hasColumn ? byName()[base::EnumName(oldState)] : nullptr;
    return row ? static_cast<eStateRelation>(row->getIntVal(base::EnumName(newState))) : eStateRelation::none;
}

bool SkillStateInfo::HasCannotOverlapState(eState existState, eState newState) {
    // Tests the carried states one bit at a time, since each has its own row. Starting at curse
    // skips super, and shifting out the top bit makes the unsigned value 0, which ends the loop.
    for (auto bit = static_cast<unsigned>(eState::curse); bit != 0; bit <<= 1) {
        const bool carried = (static_cast<unsigned>(existState) & bit) != 0;
        if (carried && GetRelation(static_cast<eState>(bit), newState) == eStateRelation::canotoverlap)
            return true;
    }
    return false;
}

}  // namespace Tavrin
