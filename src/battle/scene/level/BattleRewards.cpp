/*
 * Turns a won level into entries in the save. The drop is rolled and the bonus pieces are added
 * before the transaction opens, so the transaction only stores what is already settled. The card
 * is the exception: it is reported as new only if GiveHero, inside the transaction, finds that it
 * was not owned.
 */
#include "battle/scene/level/BattleRewards.h"

#include "base/Numbers.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/loot/DropTable.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "player/save/SaveTransaction.h"

namespace Tavrin {
namespace {

// Gives the card unless it is owned, and tells whether it did.
bool GiveHero(const std::string& name) {
    // An empty name means that the drop brought no card, so it is not logged as an error.
    if (name.empty()) return false;
    if (!HeroInfo::IsHero(name)) {
        DebugManager::LogError(name + " is not hero.");
        return false;
    }
    return !HeroInstInfo::HasHero(name) && HeroInstInfo::AddNew(name, true);
}

// Only the whole part of the rate counts.
void GiveGold(int money) {
    const float rate = GameManager::LevelSys().MoneyRate();
    // A rate of 2.9 turns 100 into 200, and a rate of 0 or less leaves 100. The product stops at
    // the limit of the type and does not overflow.
    ItemInstInfoBase::AddItemCount(
        "jinbi", rate > 0 ? base::SaturatingMul(money, base::TruncateToInt(rate)) : money, false);
}

void GiveExperience(int exp) {
    const auto& formation = SystemLevelInfo::self().CurHeroGroup();
    // Without a current group the experience is lost. With one, each card found gets the full
    // amount, not a share.
    if (!formation) return;
    for (const std::string& name : formation->listCardNames()) {
        if (const auto card = HeroInstInfo::byName(name)) card->addExp(exp);
    }
}

}  // namespace

BattleRewards BattleRewards::Grant(const LevelInfo& level) {
    BattleRewards rewards;
    DropTableInfo::Counts pieces;
    const DropTable drop =
        DropTableInfo::RealDrop(level.normalDrop(), rewards.items, rewards.treasures, pieces);
    // The bonus counts once for each kind of piece: 3 pieces of one name with a bonus of 2 make 5.
    // A drop without pieces gets none.
    for (const auto& [name, count] : pieces)
        rewards.exclusives[name] = count + GameManager::LevelSys().PieceNumber();

    SaveTransaction::Run([&] {
        if (GiveHero(drop.Hero)) rewards.newCard = drop.Hero;
        for (const std::string& name : rewards.treasures.Keys())
            TreasureInstInfo::AddNewTreasure(name, false);
        for (const auto& [name, count] : rewards.exclusives)
            ItemInstInfoBase::AddItemCount(name, count, false);
        for (const auto& [name, count] : rewards.items) ItemInstInfoBase::AddItemCount(name, count, false);
        GiveGold(level.money());
        GiveExperience(level.exp());
    });
    return rewards;
}

}  // namespace Tavrin
