/*
 * Keeps the player's decks and the deck chosen for each camp. A deck's cards are saved as one
 * comma-separated string of names, which the card methods split, edit and join again. The choices
 * are held in a map for the account, filled from the preferences on first use. GetDefaultHeroGroup
 * looks there first and falls back to a deck that fits.
 */
#include "player/records/HeroGroupInstInfo.h"

#include "base/Text.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/platform/Preferences.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"

namespace Tavrin {
namespace {

using eDiff = LevelInfo::eDiff;

constexpr int kMostGroups = 10;
constexpr int kMostGroupsWithJinMap = 12;

// A unify deck is recognised by its name alone, so renaming a deck to or from one of these changes
// whether IsFit accepts it.
constexpr std::pair<eDiff, const char*> kUnifyLevelGroupNames[] = {
    {eDiff::normal, "UnifyLevelGroupNameNormal"},
    {eDiff::hard, "UnifyLevelGroupNameHard"},
    {eDiff::nightmare, "UnifyLevelGroupNameNightmare"}};

// The key contains the camp's enum name, so renaming a camp value would lose the choice stored for
// it.
std::string PreferenceKey(ECampType camp) {
    return "HeroGroup_" + base::EnumName(camp);
}

// The id of each camp's chosen deck.
struct DefaultGroups {
    DefaultGroups() {
        for (const ECampType camp : base::EnumValues<ECampType>()) {
            const int id = engine::Preferences::GetInt(PreferenceKey(camp));
            // A stored id whose deck no longer exists is left out, and GetDefaultHeroGroup then
            // picks a new one.
            if (HeroGroupInstInfo::byID(id)) ids[camp] = id;
        }
    }

    std::map<ECampType, int> ids;
};

std::map<ECampType, int>& DefaultGroupIds() {
    return base::FirstUse<DefaultGroups>(base::Scope::Account).ids;
}

}  // namespace

int HeroGroupInstInfo::cardGroupCountMax() {
    return ItemInstInfo::HasJinMap(false) ? kMostGroupsWithJinMap : kMostGroups;
}

std::string HeroGroupInstInfo::getUnifyLevelGroup(eDiff diff) {
    for (const auto& [difficulty, groupName] : kUnifyLevelGroupNames) {
        if (difficulty == diff) return groupName;
    }
    return {};
}

HeroGroupInstInfo::Ptr HeroGroupInstInfo::byName(const std::string& groupName) {
    return datas().First([&](const HeroGroupInstInfo& group) { return group.groupName() == groupName; });
}

HeroGroupInstInfo::Ptr HeroGroupInstInfo::AddNewGroup(const std::string& name, ECampType camp,
                                                      const std::vector<HeroInstInfo::Ptr>& heroes) {
    std::vector<std::string> names;
    for (const auto& hero : heroes) names.push_back(hero->name());
    HeroGroupInst row;
    row.id = NextId();
    // The comma is the separator that listCardNames splits on, so a card name must not contain
    // one.
    row.heros = base::Join(names, ",");
    row.camp = static_cast<int>(camp);
    // The id has to be drawn before the name is built: a new deck with id 7 becomes "新卡组7".
    row.groupName = name == kNewGroupName ? name + std::to_string(row.id) : name;
    Add(row);
    return byID(row.id);
}

void HeroGroupInstInfo::SetDefaultHeroGroup(ECampType camp, const Ptr& group) {
    DefaultGroupIds()[camp] = group->id();
    engine::Preferences::SetInt(PreferenceKey(camp), group->id());
}

HeroGroupInstInfo::Ptr HeroGroupInstInfo::GetDefaultHeroGroup(ECampType camp) {
    if (const auto chosen = DefaultGroupIds().find(camp); chosen != DefaultGroupIds().end()) {
        if (Ptr group = byID(chosen->second)) return group;
    }
    Ptr fitting = datas().First([&](const HeroGroupInstInfo& group) { return group.IsFit(camp); });
    // The fallback is stored as the choice, so this lookup can write to the preferences, and later
    // calls return the same deck even when another one starts to fit.
    if (fitting) SetDefaultHeroGroup(camp, fitting);
    return fitting;
}

std::vector<std::string> HeroGroupInstInfo::listCardNames() const {
    return base::SplitNonEmpty(heros(), ',');
}

std::vector<std::shared_ptr<HeroInfo>> HeroGroupInstInfo::HeroInfoList() const {
    std::vector<std::shared_ptr<HeroInfo>> rows;
    // A name without a row still adds an entry, so the positions match those of listCardNames.
    for (const std::string& card : listCardNames()) rows.push_back(HeroInfo::datasByName()[card]);
    return rows;
}

bool HeroGroupInstInfo::isUnifyLevelGroup() const {
    return std::ranges::any_of(kUnifyLevelGroupNames,
                               [&](const auto& entry) { return groupName() == entry.second; });
}

bool HeroGroupInstInfo::bComplete() const {
    return std::ssize(listCardNames()) >= GroupCardsCountMin;
}

bool HeroGroupInstInfo::IsFit(ECampType camp) const {
    // ECampType::all accepts a ready deck of any camp, while another value must equal the deck's
    // own camp.
    return IsReady() && !isUnifyLevelGroup() && (camp == ECampType::all || camp == campType());
}

int HeroGroupInstInfo::CompareTo(const HeroGroupInstInfo* other) const {
    // Comparing twice gives 1, 0 or -1 without the overflow that subtracting the ids could cause.
    // A deck sorts after null.
    return other ? (id() > other->id()) - (id() < other->id()) : 1;
}

bool HeroGroupInstInfo::AddCard(const HeroInstInfo::Ptr& hero) {
    std::vector<std::string> names = listCardNames();
    if (std::ssize(names) >= GroupCardsCountMax || std::ranges::count(names, hero->name()) > 0) return false;
    names.push_back(hero->name());
    SetCardNames(names);
    return true;
}

void HeroGroupInstInfo::RemoveCard(const HeroInstInfo::Ptr& hero) {
    std::vector<std::string> names = listCardNames();
    // A card that is not in the deck leaves the list as it was.
    if (const auto card = std::ranges::find(names, hero->name()); card != names.end()) names.erase(card);
    SetCardNames(names);
}

void HeroGroupInstInfo::SetCardNames(const std::vector<std::string>& names) {
    Change([&](HeroGroupInst& row) { row.heros = base::Join(names, ","); });
}

void HeroGroupInstInfo::Rename(const std::string& newName) {
    Change([&](HeroGroupInst& row) { row.groupName = newName; });
}

void HeroGroupInstInfo::Delete() {
    // The next new deck may get this id, and must not inherit the choice.
    const int groupId = id();
    SaveTransaction::Run([&] {
        // The map is not part of the save, so a rollback restores it from this copy, which must be
        // taken before the erase below.
        SaveTransaction::OnRollback([before = DefaultGroupIds()] { DefaultGroupIds() = before; });
        // Several camps can have chosen the same deck, for example its own camp and
        // ECampType::all, so entries are matched by deck id and not by camp.
        std::erase_if(DefaultGroupIds(), [&](const auto& chosen) { return chosen.second == groupId; });
        Remove();
    });
}

}  // namespace Tavrin
