/*
 * Looks up the experience for a level and answers 99999999 when no row matches.
 */
#include "data/records/unit/HeroLevelUpInfo.h"

namespace Tavrin {

int HeroLevelUpInfo::getNeedExp(int level) {
    constexpr int kUnreachableExp = 99999999;
    const auto row = byLevel()[level];
    return row ? row->needExp() : kUnreachableExp;
}

}  // namespace Tavrin
