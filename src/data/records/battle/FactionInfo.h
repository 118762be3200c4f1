#pragma once

#include <string>
#include <string_view>

#include "base/EnumNames.h"
#include "data/store/DataIndex.h"

namespace Tavrin {

// A row of "Faction": whom a faction helps and whom it attacks.
class FactionInfo : public DataInfo {
public:
    BASE_NESTED_ENUM(eFaction, none, player, evil, npc, other);

    static DataStrIndex<FactionInfo>& byName() { return DataStrIndex<FactionInfo>::Shared("Faction"); }
    // `none` for any other name.
    static eFaction FactionStr2Enum(std::string_view name);

    // Faction names joined by "#".
    const std::string& friend_() const { return getStrVal("friend"); }
    const std::string& enemy() const { return getStrVal("enemy"); }
    bool isNetural() const { return getFlagVal("isNetural"); }
};

}  // namespace Tavrin
