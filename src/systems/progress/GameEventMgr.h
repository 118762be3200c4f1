#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/Delegate.h"
#include "base/EnumNames.h"

namespace Tavrin {

// The progress events of the game, with their arguments:
//
//     CostDiamond, CostGold   amount
//     PassLevel               level name, eInstanceLevelType, previous stars, new stars
//     CardLevelUp             card name, previous level, new level
//     CardRankUp              card name, new star
//     EquipRankUp             previous equipment name, new equipment name
//     GetNewCard, CombatStart card name
//     PanelShow               panel name
//     CardCanRankUp           card name, whether it can
//     EquipCanRankUp          card name, eEquipPos, whether it can
//     UnifyEnd                difficulty
//     Endless                 camp name, new best score
BASE_ENUM(EGameEvent, CostDiamond = 1, CostGold, PassLevel, CardLevelUp, CardRankUp, EquipRankUp,
          GetNewTreasure, GetNewCard, PanelShow, CardCanLevelUp, CardCanRankUp, EquipCanRankUp, UnifyEnd,
          CardCanUse, CombatStart, Sign, Endless);

// One argument of a game event. An enumeration travels as its number. Reading it as another kind throws.
class GameEventArg {
public:
    GameEventArg(std::string text) : value_(std::move(text)) {}
    GameEventArg(const char* text) : value_(std::string(text)) {}
    GameEventArg(int number) : value_(number) {}
    GameEventArg(bool flag) : value_(flag) {}
    template <class Enum>
    requires std::is_enum_v<Enum> GameEventArg(Enum value) : value_(static_cast<int>(value)) {}

    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    const std::string& AsText() const { return std::get<std::string>(value_); }
    int AsInt() const { return std::get<int>(value_); }
    bool AsBool() const { return std::get<bool>(value_); }
    template <class Enum>
    Enum As() const {
        return static_cast<Enum>(AsInt());
    }

    friend bool operator==(const GameEventArg&, const GameEventArg&) = default;

private:
    std::variant<std::string, int, bool> value_;
};

using GameEventArgs = std::vector<GameEventArg>;
using DelEventCallback = base::Delegate<void(const GameEventArgs&)>;
using EventCallback = base::Event<const GameEventArgs&>;

// Carries progress events, synchronously, to the statistics, the tutorial and the screens that react to them.
class GameEventMgr {
public:
    static GameEventMgr& inst();

    // A callback that is registered twice is called twice.
    void RegisterGameEvent(EGameEvent event, DelEventCallback callback);
    void UnRegisterGameEvent(EGameEvent event, const DelEventCallback& callback);
    // Calls the chain as it stands now. A callback's error stops it and reaches the caller.
    void TriggerGameEvent(EGameEvent event, const GameEventArgs& args = {});
    void clear();

private:
    std::map<EGameEvent, EventCallback> dicGameEventCallback_;
};

}  // namespace Tavrin
