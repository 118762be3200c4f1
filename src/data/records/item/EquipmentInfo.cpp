/*
 * Holds the price rules of equipment, the lists of exclusive pieces, and the tests of who may wear
 * a piece. The lists are built together on first use from the equipment and hero tables, so both
 * tables must be loaded before any of the four is asked for.
 */
#include "data/records/item/EquipmentInfo.h"

#include <algorithm>
#include <array>

#include "base/Text.h"
#include "data/records/unit/HeroInfo.h"

namespace Tavrin {
namespace {

// By quality, from `none` to `gold`.
using Prices = std::array<int, 6>;
// The index is the quality: a piece of quality 3 costs 50 gold and sells for 4.
constexpr Prices kBuyGold = {0, 10, 20, 50, 100, 500};
constexpr Prices kSellGold = {0, 1, 2, 4, 8, 10};
constexpr Prices kExclusiveSellBaozi = {0, 0, 0, 1, 2, 5};

// A quality outside the table, negative ones included, has the price 0.
int PriceAt(const Prices& prices, int quality) {
    return quality >= 0 && quality < std::ssize(prices) ? prices[quality] : 0;
}

struct Exclusives {
    Exclusives() {
        for (const auto& piece : EquipmentInfo::datas().All()) {
            const auto hero = HeroInfo::datasByName()[piece->reqHero()];
            // A piece whose hero has no row is left out of every list, because its hero's quality
            // decides where it goes.
            if (!piece->bIsExclusive() || !hero) continue;
            all.push_back(piece);
            switch (static_cast<eQuality>(hero->quality())) {
                case eQuality::blue: blue.push_back(piece); break;
                case eQuality::purple: purple.push_back(piece); break;
                case eQuality::gold: gold.push_back(piece); break;
                // Exclusives of heroes of other qualities are found only in `all`.
                default: break;
            }
        }
    }

    EquipmentInfo::List all, blue, purple, gold;
};

}  // namespace

const EquipmentInfo::List& EquipmentInfo::listExclusives() {
    return base::FirstUse<Exclusives>().all;
}

const EquipmentInfo::List& EquipmentInfo::listExclusivesBlue() {
    return base::FirstUse<Exclusives>().blue;
}

const EquipmentInfo::List& EquipmentInfo::listExclusivesPurple() {
    return base::FirstUse<Exclusives>().purple;
}

const EquipmentInfo::List& EquipmentInfo::listExclusivesGold() {
    return base::FirstUse<Exclusives>().gold;
}

int EquipmentInfo::equipBuyGoldByQuality(int quality) {
    return PriceAt(kBuyGold, quality);
}

int EquipmentInfo::equipSellGoldByQuality(int quality) {
    return PriceAt(kSellGold, quality);
}

int EquipmentInfo::exclusiveSellBaoziByQuality(int heroQuality) {
    return PriceAt(kExclusiveSellBaozi, heroQuality);
}

const std::vector<std::string>& EquipmentInfo::skillNames() const {
    return parsedOnce([this] { return base::Split(skills(), '#'); });
}

bool EquipmentInfo::IsHaveSkill(std::string_view skillName) const {
    // The whole name must match, so part of a skill's name is not enough.
    return std::ranges::find(skillNames(), skillName) != skillNames().end();
}

eEquipPos EquipmentInfo::pos() const {
    const std::string kind = base::Trim(subType());
    if (kind == "weapon") return eEquipPos::Hand;
    if (kind == "helmet") return eEquipPos::Head;
    if (kind == "armor") return eEquipPos::Body;
    if (kind == "shoes") return eEquipPos::Foot;
    // `end` stands for a kind that fits no slot.
    return eEquipPos::end;
}

bool EquipmentInfo::isReqHeroOpen() const {
    return reqHero().empty() || HeroInfo::IsHero(reqHero());
}

bool EquipmentInfo::CanEquip(std::string_view heroName, std::string_view, std::string_view) const {
    // A piece without a required hero fits everyone, and an empty hero name passes as well. The
    // two unnamed arguments have no influence.
    return heroName.empty() || reqHero().empty() || heroName == reqHero();
}

int EquipmentInfo::SellBaozi() const {
    // The price follows the quality of the hero, not that of the piece. Pieces that are not
    // exclusive, or whose hero is unknown, give 0.
    const auto hero = bIsExclusive() ? HeroInfo::datasByName()[reqHero()] : nullptr;
    return hero ? exclusiveSellBaoziByQuality(hero->quality()) : 0;
}

}  // namespace Tavrin
