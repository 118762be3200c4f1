/*
 * Covers gaining cards and raising their levels and stars. Experience becomes levels in addExp,
 * while a star goes through CheckRankUp, which finds the next star's row and compares its
 * materials with the stock, before HeroRankUp spends them. Changes that belong together run in one
 * transaction, with their game event raised inside it. The lists start from Owned, which leaves
 * out cards without a content row.
 */
#include "player/records/HeroInstInfo.h"

#include "base/Numbers.h"
#include "core/DebugManager.h"
#include "data/records/unit/HeroInfo.h"
#include "data/records/unit/HeroLevelUpInfo.h"
#include "data/records/unit/HeroRankUpInfo.h"
#include "data/store/LocalizationInfo.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "systems/progress/GameEventMgr.h"
#include "ui/framework/ClientMessage.h"
#include "ui/meta/cards/NewCardPanel.h"

// Owning cards, and their levels and stars. Equipment and attributes are in HeroInstInfoEquipment.cpp.
namespace Tavrin {
namespace {

constexpr const char* kExperienceItems[] = {"shinianzhenlu", "bainianzhenlu", "qiannianzhenlu",
                                            "wannianzhenlu"};
constexpr float kToastSeconds = 1;

const char* NotEnoughKey(const std::string& material) {
    if (material == ItemInfo::jinbi) return "UI.Money.NotEnough";
    return material == ItemInfo::baozi ? "UI.Baozi.NotEnough" : "UI.Material.NotEnough";
}

// Null at the star cap.
std::shared_ptr<HeroRankUpInfo> NextStarOf(const HeroInstInfo& hero) {
    const auto info = hero.heroInfo();
    if (!info || hero.star() >= ConfigInstInfo::HeroMaxStar()) return nullptr;
    return HeroRankUpInfo::GetHeroRankUpInfo(info->subType(), info->quality(), hero.star() + 1);
}

bool OwnsMaterials(const HeroRankUpInfo& nextStar, bool showClientMessage) {
    for (const items& material : nextStar.listItems()) {
        // The check stops at the first material that falls short, so the player sees at most one
        // message.
        if (ItemInstInfoBase::GetItemCount(material.itemName) >= material.count) continue;
        if (showClientMessage) {
            ClientMessage::show(LocalizationInfo::getText(NotEnoughKey(material.itemName)), kToastSeconds,
                                true);
        }
        return false;
    }
    return true;
}

std::tuple<int, int, int> ListingOrder(const HeroInstInfo& hero) {
    const auto info = hero.heroInfo();
    // Quality is negated so that the better card sorts first: 4 becomes -4 and comes before -3. A
    // card without a row sorts after those of positive quality.
    return info ? std::tuple(-info->quality(), info->fei(), info->intJob()) : std::tuple(0, 0, 0);
}

}  // namespace

std::vector<HeroInstInfo::Ptr> HeroInstInfo::Owned() {
    return datas().Where([](const HeroInstInfo& hero) { return hero.heroInfo() != nullptr; });
}

std::vector<HeroInstInfo::Ptr> HeroInstInfo::getHerosByCamp(const std::string& camp) {
    std::vector<Ptr> heroes = Owned();
    // Owned has dropped the cards without a row, so heroInfo() can be used here without a null
    // check.
    std::erase_if(heroes, [&](const Ptr& hero) { return hero->heroInfo()->camp() != camp; });
    return heroes;
}

bool HeroInstInfo::bHaveCanRankUpHero() {
    // Each card tested raises CardCanRankUp, and the search ends at the first that can rank up, so
    // the cards after it raise nothing.
    return std::ranges::any_of(Owned(), &HeroInstInfo::HeroCanRankUp);
}

bool HeroInstInfo::bHaveUnOpenUpHero() {
    return std::ranges::any_of(Owned(), [](const Ptr& hero) { return !hero->heroInfo()->isOpen(); });
}

bool HeroInstInfo::AddNew(const std::string& heroName, bool isDefaut) {
    if (HasHero(heroName) || !HeroInfo::IsHero(heroName)) {
        DebugManager::LogError((HasHero(heroName) ? "already has hero:" : "No hero:") + heroName);
        return false;
    }
    SaveTransaction::Run([&] {
        Put(heroName, [](HeroInst& row) { row.level = 1; });
        GameEventMgr::inst().TriggerGameEvent(EGameEvent::GetNewCard, {heroName});
        // The panel waits for the commit, so a card whose transaction is rolled back is never
        // shown. The name is captured by value because the call comes later.
        if (!isDefaut) SaveTransaction::OnCommit([heroName] { NewCardPanel::show(byName(heroName)); });
    });
    return true;
}

std::shared_ptr<HeroInfo> HeroInstInfo::heroInfo() const {
    return HeroInfo::datasByName()[name()];
}

bool HeroInstInfo::IsHero() const {
    const auto info = heroInfo();
    // Only the yx subtype counts as a hero, and addExp gives other cards nothing.
    return info && info->subType() == base::EnumName(eHeroType::yx);
}

void HeroInstInfo::SetStar(int value) {
    // A star cap that was never set reads as 0 and holds the star at 0.
    const int clamped = std::max(0, std::min(value, ConfigInstInfo::HeroMaxStar()));
    if (clamped != star()) Change([&](HeroInst& row) { row.star = clamped; });
}

void HeroInstInfo::SetLevel(int value) {
    Change([&](HeroInst& row) { row.level = value; });
}

void HeroInstInfo::SetExp(int value) {
    Change([&](HeroInst& row) { row.exp = value; });
}

void HeroInstInfo::SetShared(bool value) {
    Change([&](HeroInst& row) { row.shared = value ? 1 : 0; });
}

int HeroInstInfo::CompareTo(const HeroInstInfo& other) const {
    const auto order = ListingOrder(*this) <=> ListingOrder(other);
    return (order > 0) - (order < 0);
}

bool HeroInstInfo::isGetMaxLevel() const {
    return level() >= ConfigInstInfo::HeroMaxLevel();
}

bool HeroInstInfo::HeroCanLevelUp() const {
    // One item of any of the four kinds is enough, whether or not its experience would fill the
    // level.
    return !isGetMaxLevel() && std::ranges::any_of(kExperienceItems, [](const char* item) {
        return ItemInstInfo::GetItemCount(item) > 0;
    });
}

int HeroInstInfo::addExp(int delta) {
    // A card that gains nothing is recorded as it stands, so that the result screen shows no growth.
    prevExp_ = exp();
    prevLevel_ = level();
    prevNeedExp_ = HeroLevelUpInfo::getNeedExp(prevLevel_);
    if (!IsHero() || isGetMaxLevel()) return exp();

    // What is left over at the cap is kept whole.
    const int cap = ConfigInstInfo::HeroMaxLevel();
    // A huge gain stops at the integer limit instead of wrapping round to a negative total.
    int total = base::SaturatingAdd(prevExp_, delta);
    int reached = prevLevel_;
    // If levels 1 and 2 needed 100 and 150, a card at level 1 with 80 that gains 200 would go from
    // 280 to 180 to 30 and reach level 3 with 30 left.
    while (reached < cap && total >= HeroLevelUpInfo::getNeedExp(reached)) {
        total -= HeroLevelUpInfo::getNeedExp(reached++);
    }
    SaveTransaction::Run([&] {
        if (reached != prevLevel_) {
            SetLevel(reached);
            // A gain of several levels raises one event, which carries the level before and the
            // level after.
            GameEventMgr::inst().TriggerGameEvent(EGameEvent::CardLevelUp, {name(), prevLevel_, reached});
        }
        SetExp(total);
    });
    return total;
}

bool HeroInstInfo::CheckRankUp(bool showClientMessage) const {
    const auto nextStar = NextStarOf(*this);
    const bool can = nextStar && OwnsMaterials(*nextStar, showClientMessage);
    GameEventMgr::inst().TriggerGameEvent(EGameEvent::CardCanRankUp, {name(), can});
    return can;
}

bool HeroInstInfo::HeroRankUp() {
    if (!CheckRankUp(true)) return false;
    // CheckRankUp returned true, so this is not null. It must be fetched before SetStar, after
    // which it would be the row of the star beyond.
    const auto nextStar = NextStarOf(*this);
    SaveTransaction::Run([&] {
        for (const items& material : nextStar->listItems()) {
            if (material.count > 0) ItemInstInfoBase::RemoveItemCount(material.itemName, material.count);
        }
        SetStar(star() + 1);
        // Here star() already gives the new star, because SetStar ran first.
        GameEventMgr::inst().TriggerGameEvent(EGameEvent::CardRankUp, {name(), star()});
    });
    return true;
}

std::string HeroInstInfo::ZSDesc() const {
    const auto info = heroInfo();
    return info ? HeroInfo::GetZSDesc(*info, star()) : std::string();
}

}  // namespace Tavrin
