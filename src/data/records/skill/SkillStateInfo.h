#pragma once

#include "base/EnumNames.h"
#include "data/store/DataIndex.h"

namespace Tavrin {

// A row of "SkillState": how each new state relates to the row's state on a unit that carries it.
class SkillStateInfo : public DataInfo {
public:
    // One bit each, so that a unit's states are one value.
    BASE_NESTED_ENUM(eState, none = 0, super = 1 << 0, curse = 1 << 1, frail = 1 << 2, bless = 1 << 3,
                     hardy = 1 << 4, rigid = 1 << 5, tough = 1 << 6, dot = 1 << 7, hot = 1 << 8, sub = 1 << 9,
                     add = 1 << 10, coma = 1 << 11, sleep = 1 << 12, crazy = 1 << 13, fear = 1 << 14,
                     rebel = 1 << 15, taunt = 1 << 16, still = 1 << 17, anti_coma = 1 << 18,
                     anti_fear = 1 << 19, anti_sleep = 1 << 20, anti_crazy = 1 << 21, anti_rebel = 1 << 22,
                     anti_taunt = 1 << 23, anti_still = 1 << 24, retreat = 1 << 25, st26 = 1 << 26,
                     st27 = 1 << 27, st28 = 1 << 28, st29 = 1 << 29, st30 = 1 << 30, st31 = 1 << 31);
    // The unit carries both; the new state replaces the old; the new state is refused; no rule.
    BASE_NESTED_ENUM(eStateRelation, coexist, overlap, canotoverlap, none);

    static DataStrIndex<SkillStateInfo>& byName() {
        return DataStrIndex<SkillStateInfo>::Shared("SkillState");
    }

    // `none` for an old state without a row, and for the new states `none` and `super`.
    static eStateRelation GetRelation(eState oldState, eState newState);
    // Whether one of the bits of `existState`, `super` aside, refuses the new state.
    static bool HasCannotOverlapState(eState existState, eState newState);
};

}  // namespace Tavrin
