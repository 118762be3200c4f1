#pragma once

#include <memory>
#include <string>

#include "base/EnumNames.h"
#include "data/store/DataInfo.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

class HeroInfo;

// One card that the player took into the running battle, and where it is now.
class CombatHeroInfo : public DataInfo {
public:
    // On the field, in the hand, next to be drawn, or waiting in the deck.
    BASE_NESTED_ENUM(State, invalid, combat, show, nextShow, hide);
    using List = DataMgr<CombatHeroInfo>::List;

    static constexpr const char* tableName = "CombatHero";
    // The size of the hand.
    static constexpr int showCount = 6;

    static DataMgr<CombatHeroInfo>& datas();
    // `id` is the card's place in the deal.
    static void AddCombatHero(const std::string& heroName, State st, int id);
    static void Clear();

    static List GetListByState(State st);
    static List GetCombat() { return GetListByState(State::combat); }
    static List GetShow() { return GetListByState(State::show); }
    static List GetHide() { return GetListByState(State::hide); }
    static std::shared_ptr<CombatHeroInfo> GetNextShow();
    static std::shared_ptr<CombatHeroInfo> byName(const std::string& name);

    const std::string& heroName() const { return getStrVal("heroName"); }
    std::shared_ptr<HeroInfo> info() const;
    State state() const { return static_cast<State>(getIntVal("state")); }
    // Tells the battle screen when the state changes.
    void setState(State st);
};

}  // namespace Tavrin
