/*
 * Adds treasures to the player's possessions and ties them to heroes. The tie is stored only on
 * the treasure, as the hero's name, so a hero's treasure is found by searching the records, and
 * SetBelong has to free the one already carried before it writes the new name.
 */
#include "player/records/TreasureInstInfo.h"

#include "base/Text.h"
#include "core/DebugManager.h"
#include "data/records/item/TreasureInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/Log.h"
#include "systems/progress/GameEventMgr.h"

namespace Tavrin {
namespace {

constexpr const char* kNobody = " ";

}  // namespace

std::shared_ptr<TreasureInfo> TreasureInstInfo::treasureInfo() const {
    return TreasureInfo::datasByName()[name()];
}

bool TreasureInstInfo::IsEquiped() const {
    return !base::IsBlank(belong());
}

std::string TreasureInstInfo::belongDone() const {
    const auto hero = IsEquiped() ? HeroInfo::datasByName()[base::Trim(belong())] : nullptr;
    return hero ? hero->locNameDone() : std::string();
}

bool TreasureInstInfo::MayBelongTo(const std::string& heroName) const {
    const auto treasure = treasureInfo();
    // A treasure without a TreasureInfo has no rules to check, so any name is accepted.
    if (!treasure) return true;
    const auto hero = HeroInfo::datasByName()[heroName];
    if (hero && treasure->CanEquip(heroName, hero->job(), hero->subType())) return true;
    DebugManager::LogError((hero ? "cannot equip to hero:" : "cannot find hero:") + heroName);
    return false;
}

void TreasureInstInfo::SetBelong(const std::string& heroName) {
    const std::string hero = base::Trim(heroName);
    if (!hero.empty() && !MayBelongTo(hero)) return;
    SaveTransaction::Run([&] {
        // The inner call gets blank text, for which no carried treasure is found, so it goes no
        // deeper. If the hero already carries this very treasure, it is taken off and put on
        // again.
        if (const Ptr carried = GetHeroEquipTreasureInstInfo(hero)) carried->SetBelong(kNobody);
        Change([&](TreasureInst& row) { row.belong = hero.empty() ? kNobody : hero; });
    });
}

TreasureInstInfo::Ptr TreasureInstInfo::GetHeroEquipTreasureInstInfo(const std::string& heroName) {
    // The IsEquiped test keeps a blank name from matching a treasure that nobody carries.
    return datas().First(
        [&](const TreasureInstInfo& owned) { return owned.IsEquiped() && owned.belong() == heroName; });
}

bool TreasureInstInfo::AddNewTreasure(const std::string& name, bool popMsg) {
    if (!TreasureInfo::datasByName().ContainsKey(name)) {
        engine::Log::Info("error:AddNewTreasure:don't have TreasureInfo " + name);
        return false;
    }
    if (IsHaveTreasure(name)) {
        engine::Log::Info("error:AddNewTreasure: already have   Treasure " + name);
        return false;
    }
    TreasureInst row;
    row.id = NextId();
    row.name = name;
    row.belong = kNobody;
    SaveTransaction::Run([&] {
        Add(row);
        // Triggered after Add, so that a handler can already find the treasure.
        GameEventMgr::inst().TriggerGameEvent(EGameEvent::GetNewTreasure);
        if (popMsg) ShowGain(name, 1);
    });
    return true;
}

}  // namespace Tavrin
