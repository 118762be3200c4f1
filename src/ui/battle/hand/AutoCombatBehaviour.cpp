/*
 * Plays cards as a small state machine that CheckAuto moves on by one step a second at most: from
 * none it picks a random unit card, from clickedItem it tries to drop that card, and from
 * clickedWay it clears the selection. The on/off switch is shared rather than a member, so it
 * outlives the component. The lane is one held only by enemies if there is any, and otherwise a
 * weighted roll.
 */
#include "ui/battle/hand/AutoCombatBehaviour.h"

#include "base/FirstUse.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarManager.h"
#include "core/GameManager.h"
#include "data/records/level/LevelInfo.h"
#include "engine/time/Random.h"
#include "ui/battle/hand/BattleHand.h"
#include "ui/battle/hand/HeroGridItem.h"

namespace Tavrin {
namespace {

constexpr float kStepSeconds = 1;
constexpr std::array kLaneWeights = {25, 50, 25};
constexpr int kHighestRoll = 100;
constexpr int kNoLane = 0;

bool& Switch() {
    return base::FirstUse<bool, AutoCombatBehaviour>();
}

template <class T>
T AnyOf(const std::vector<T>& choices, T none) {
    return choices.empty() ? none : choices[engine::Random::Range(0, static_cast<int>(choices.size()))];
}

// A lane on which only enemies stand.
int getMustWayId() {
    const AvatarManager& units = AvatarManager::GetInstance();
    std::vector<int> lanes;
    for (int lane = 1; lane <= SystemLevel::wayCount; ++lane) {
        if (GameManager::LevelSys().isWayEnabled(lane) && units.GetAvatarsCountInWay(lane, "evil") > 0 &&
            units.GetAvatarsCountInWay(lane, "player") == 0) {
            lanes.push_back(lane);
        }
    }
    return AnyOf(lanes, kNoLane);
}

int getWayId() {
    if (const int inNeed = getMustWayId(); inNeed != kNoLane) return inNeed;
    const SystemLevel& level = GameManager::LevelSys();
    // The upper bound is exclusive, hence the + 1 to let 100 be rolled.
    return AutoCombatBehaviour::LaneForRoll(
        engine::Random::Range(1, kHighestRoll + 1),
        {level.isWayEnabled(1), level.isWayEnabled(2), level.isWayEnabled(3)});
}

}  // namespace

bool AutoCombatBehaviour::AutoCombat() {
    return Switch();
}

int AutoCombatBehaviour::LaneForRoll(int roll, std::array<bool, 3> enabled) {
    std::array weights = kLaneWeights;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (enabled[i]) continue;
        // The weight is zeroed before it is shared, so a closed lane gets nothing back. With lane
        // 1 closed, 25 / 2 = 12 goes to each other lane, giving 0, 62, 37: a roll of 100 finds no
        // lane. With lane 3 closed too, 37 / 2 = 18 makes lane 2 worth 80.
        const int share = std::exchange(weights[i], 0) / 2;
        for (int& weight : weights) weight += weight != 0 ? share : 0;
    }
    for (int lane = 1; const int weight : weights) {
        // With all lanes open, a roll of 60 passes lane 1, becomes 35 and falls within the 50 of
        // lane 2. Rolls start at 1, so a weight of 0 is not chosen.
        if (roll <= weight) return lane;
        roll -= weight;
        ++lane;
    }
    return kNoLane;
}

void AutoCombatBehaviour::OnWake() {
    InvokeRepeating(&AutoCombatBehaviour::CheckAuto, kStepSeconds, kStepSeconds);
}

void AutoCombatBehaviour::SwitchAuto() {
    Switch() = !Switch();
    if (!Switch()) Reset();
}

void AutoCombatBehaviour::Reset(const LevelInfo* level) {
    HeroGridItem::ResetClickedItem();
    selected_.clear();
    autoState_ = AutoState::none;
    if (level && !level->CanSpeedup()) Switch() = false;
}

void AutoCombatBehaviour::CheckAuto() {
    const SystemLevel& level = GameManager::LevelSys();
    // A pause leaves autoState_ alone, so play resumes at the same step.
    if (!AutoCombat() || level.bPause || GameManager::GetInstance().Pause()) return;
    switch (autoState_) {
        case AutoState::none: setHeroByRandom(); break;
        case AutoState::clickedItem: putItem(); break;
        case AutoState::clickedWay: Reset(); break;
    }
}

void AutoCombatBehaviour::setHeroByRandom() {
    std::vector<std::string> units;
    for (const HeroGridItem* card : GetComponent<BattleHand>()->HeroGridList()) {
        if (card && card->Hero() && !card->Hero()->heroName().empty() && !card->IsTactic()) {
            units.push_back(card->Hero()->heroName());
        }
    }
    selected_ = AnyOf(units, std::string());
    // With no unit card in the slots the state stays at none, and the next step tries again.
    if (!selected_.empty()) autoState_ = AutoState::clickedItem;
}

void AutoCombatBehaviour::putItem() {
    HeroGridItem* card = GetComponent<BattleHand>()->FindInSlots(selected_);
    if (!card) {
        autoState_ = AutoState::none;
        return;
    }
    // The state is kept, so the same card is tried each second until it can be paid for.
    if (!card->CheckFeiEnough(false)) return;
    card->SetClickItem();
    if (const int lane = getWayId(); lane != kNoLane) {
        card->OnCombatPanelClicked(GameManager::LevelSys().getWayPointByRandom(lane, false));
    }
    // This holds without a lane as well: the card is then only selected, and the next step lets it
    // go.
    autoState_ = AutoState::clickedWay;
}

}  // namespace Tavrin
