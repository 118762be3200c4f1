#pragma once

namespace Tavrin {

class ShopItemInfo;
class ShopItemInstInfo;

// The rules of buying from the shop. A purchase is one save transaction; it gives false, and changes nothing,
// for an offer that is sold out or that the player cannot afford.
namespace ShopOffers {

// The bundle's last treasure or hero decides; one with neither never sells out.
bool IsSoldOut(const ShopItemInfo& bundle);
bool BuyBundle(const ShopItemInfo& bundle);

// One of the day's exclusives.
bool BuySlot(ShopItemInstInfo& slot);

}  // namespace ShopOffers

}  // namespace Tavrin
