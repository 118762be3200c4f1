/*
 * Turns an item's quality into the frame sprite and text keys that show it, and its prices into
 * the currency to name. Treasures have one fixed frame whatever their quality, so both frame
 * look-ups test the treasure table before they read a quality.
 */
#include "data/records/item/ItemInfo.h"

#include "base/Text.h"
#include "data/records/item/TreasureInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "data/records/unit/QualityInfo.h"

namespace Tavrin {
namespace {

// The first letter is raised to fit the key: white with "UI.Color." gives "UI.Color.White".
// Qualities are cast from table numbers, so an undefined one must leave before its name is cut.
std::string ColourKey(std::string_view prefix, eQuality quality) {
    if (quality == eQuality::none || !base::IsEnumDefined(quality)) return {};
    const std::string colour = base::EnumName(quality);
    return fmt::format("{}{}{}", prefix, base::ToUpper(colour.substr(0, 1)), colour.substr(1));
}

}  // namespace

std::string ItemInfo::GetIconBgByName(std::string_view name) {
    if (TreasureInfo::datasByName().ContainsKey(name)) return kTreasureFrame;
    // "Item" goes before "Equipment". A name in neither counts as quality none, which quality2BG
    // shows with the white frame.
    std::shared_ptr<ItemInfo> item = datasByName()[name];
    if (!item) item = EquipmentInfo::datasByName()[name];
    return quality2BG(item ? static_cast<eQuality>(item->quality()) : eQuality::none);
}

std::string ItemInfo::quality2BG(eQuality quality) {
    return AvatarInfo::qualitySmallIcons(quality == eQuality::none ? eQuality::white : quality);
}

std::string ItemInfo::quality2BGRankUp(eQuality quality) {
    return QualityInfo::SpriteName("升级材料框-", static_cast<int>(quality));
}

std::string ItemInfo::quality2Text(eQuality quality) {
    return ColourKey("UI.Color.", quality);
}

std::string ItemInfo::qualityHero2Text(eQuality quality) {
    return ColourKey("UI.Hero.", quality);
}

std::string ItemInfo::IconBg() const {
    if (TreasureInfo::datasByName().ContainsKey(name())) return kTreasureFrame;
    return quality2BG(static_cast<eQuality>(quality()));
}

EItemType ItemInfo::itemType() const {
    return base::ParseEnum<EItemType>(typeStr()).value_or(EItemType::none);
}

std::string ItemInfo::CurrencyOf(int premium, int gold) {
    return premium != 0 ? baozi : gold != 0 ? jinbi : "";
}

}  // namespace Tavrin
