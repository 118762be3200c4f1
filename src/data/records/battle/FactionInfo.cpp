/*
 * Turns a faction's name into its enum value by comparing it, case included, with the
 * enumeration's own names.
 */
#include "data/records/battle/FactionInfo.h"

namespace Tavrin {

FactionInfo::eFaction FactionInfo::FactionStr2Enum(std::string_view name) {
    for (const auto& entry : base::EnumTable::Of<eFaction>().Entries()) {
        if (entry.name == name) return static_cast<eFaction>(entry.value);
    }
    return eFaction::none;
}

}  // namespace Tavrin
