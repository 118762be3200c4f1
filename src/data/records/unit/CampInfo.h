#pragma once

#include <string>
#include <vector>

#include "data/records/unit/CardEnums.h"

namespace Tavrin {

// Names and sprites of the camps.
class CampInfo {
public:
    // Empty for a mix of camps other than `all`.
    static std::string GetCampNameByECampType(ECampType camp);
    static std::string GetCampSpriteNameByECampType(ECampType camp);
    static std::string GetCampCardGroupBG(ECampType camp);
    // The kinds of card that a deck of the camp may hold.
    static std::vector<ECardType> GetCardTypesByECampType(ECampType camp);
};

// The icons of the card tabs.
class CardTypeInfo {
public:
    static std::string GetCardTypeIconByECardType(ECardType type);
};

// What the player calls heroes, siege machines and tactics.
class CardSubTypeInfo {
public:
    static std::string GetCardSubTypeName(ECardSubType subType);
};

}  // namespace Tavrin
