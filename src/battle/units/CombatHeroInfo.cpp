/*
 * Keeps the cards of the running battle as rows of one table, and finds them by filtering those
 * rows on state or name. AddCombatHero() puts a card in, setState() moves it on and tells the
 * battle screen, and Clear() empties the table.
 */
#include "battle/units/CombatHeroInfo.h"

#include "base/Json.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/Tables.h"
#include "ui/battle/combat/CombatPanel.h"

namespace Tavrin {

DataMgr<CombatHeroInfo>& CombatHeroInfo::datas() {
    return DataMgr<CombatHeroInfo>::Shared(tableName, true, true);
}

void CombatHeroInfo::AddCombatHero(const std::string& heroName, State st, int id) {
    Tables::addRecord(
        tableName, base::Json::Object({{"heroName", heroName}, {"state", static_cast<int>(st)}, {"id", id}}));
}

void CombatHeroInfo::Clear() {
    datas().clear();
    Tables::clearTable(tableName);
}

CombatHeroInfo::List CombatHeroInfo::GetListByState(State st) {
    return datas().Where([st](const CombatHeroInfo& card) { return card.state() == st; });
}

std::shared_ptr<CombatHeroInfo> CombatHeroInfo::GetNextShow() {
    return datas().First([](const CombatHeroInfo& card) { return card.state() == State::nextShow; });
}

// If cards share a name, the first match is returned.
std::shared_ptr<CombatHeroInfo> CombatHeroInfo::byName(const std::string& name) {
    return datas().First([&name](const CombatHeroInfo& card) { return card.heroName() == name; });
}

std::shared_ptr<HeroInfo> CombatHeroInfo::info() const {
    return HeroInfo::datasByName()[heroName()];
}

void CombatHeroInfo::setState(State st) {
    // Read before the write, because the screen is told the state that the card has left.
    const State old = state();
    // A card of an earlier battle is no longer in the table.
    const auto card = datas().Find(id());
    if (st == old || !card || card->r() != r()) return;
    Tables::updateRecord(tableName, id(), "state", std::to_string(static_cast<int>(st)));
    // Without a battle screen the table alone changes.
    if (CombatPanel* panel = CombatPanel::Inst()) panel->onStateChanged(card, old);
}

}  // namespace Tavrin
