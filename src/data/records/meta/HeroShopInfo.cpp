/*
 * Decides which heroes the shop lists and carries out the purchase. An offer is listed while the
 * player lacks the hero and the offer is unlocked; Buy then exchanges the price for the hero
 * inside one save transaction.
 */
#include "data/records/meta/HeroShopInfo.h"

#include <algorithm>
#include <map>

#include "core/DebugManager.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/LocalizationInfo.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfoBase.h"
#include "player/records/SystemLevelInfo.h"
#include "player/save/SaveTransaction.h"
#include "ui/framework/ClientMessage.h"

namespace Tavrin {
namespace {

constexpr float kShortageToastSeconds = 2;

// The first offer of each level. It is gathered at the first lookup that finds any, and kept.
using OffersByLevel = std::map<std::string, std::shared_ptr<HeroShopInfo>, std::less<>>;

// One of the four tests is enough, and the required level may have been passed in either the unify
// or the story mode.
bool IsUnlocked(const HeroShopInfo& offer, const std::vector<std::string>& putOnSale) {
    return offer.reqLevel().empty() || std::ranges::find(putOnSale, offer.name()) != putOnSale.end() ||
           SystemLevelInfo::IsLevelPass(offer.reqLevel(), eInstanceLevelType::unify) ||
           SystemLevelInfo::IsLevelPass(offer.reqLevel(), eInstanceLevelType::story);
}

}  // namespace

std::shared_ptr<HeroShopInfo> HeroShopInfo::GetInfoByReqLevel(std::string_view levelName) {
    auto& byLevel = base::FirstUse<OffersByLevel, HeroShopInfo>();
    // The map is also empty when no offer so far had a level, and then the table is read again at
    // the next call.
    if (byLevel.empty()) {
        for (const auto& offer : datas().All()) {
            if (!offer->reqLevel().empty()) byLevel.try_emplace(offer->reqLevel(), offer);
        }
    }
    // The comparator std::less<> lets the string_view be looked up without building a string.
    const auto found = byLevel.find(levelName);
    return found != byLevel.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<HeroShopInfo>> HeroShopInfo::getHeros() {
    // Read once before the filter, so that each offer is tested against the same list.
    const std::vector<std::string> putOnSale = ConfigInstInfo::getShopHeros();
    return datas().Where([&](const HeroShopInfo& offer) {
        return !HeroInstInfo::HasHero(offer.name()) && IsUnlocked(offer, putOnSale);
    });
}

void HeroShopInfo::Buy(const std::string& heroName) {
    const auto offer = byName()[heroName];
    // An unknown name or a hero already owned ends here silently, before anything is paid.
    if (!offer || HeroInstInfo::HasHero(heroName)) return;
    if (!HeroInfo::IsHero(heroName)) {
        DebugManager::LogError("the hero shop offers a hero that has no row: " + heroName);
        return;
    }
    const bool paid = SaveTransaction::Run([&] {
        // The price goes first: if it cannot be taken, the function returns false before the hero
        // is added.
        if (!ItemInstInfoBase::RemoveItemCount(offer->moneyType(), offer->price())) return false;
        HeroInstInfo::AddNew(heroName, false);
        return true;
    });
    if (!paid)
        ClientMessage::show(LocalizationInfo::getText("UI.Baozi.NotEnough"), kShortageToastSeconds, false);
}

}  // namespace Tavrin
