/*
 * Walks units along their lane and settles what happens when they stop. Reading the data sets a
 * point, which HeadFor puts on the blackboard for the move action. Once that walk is done and the
 * unit idles, AIGoal turns it round, lets it score and die, or sends it on.
 */
#include "battle/ai/simple/LaneBehaviours.h"

#include "battle/ai/AIUserData.h"
#include "battle/ai/actions/StandingActions.h"
#include "battle/ai/actions/WalkingActions.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/CombatInstInfo.h"
#include "battle/units/components/ComponentFaction.h"
#include "core/GameManager.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "player/records/SystemLevelInfo.h"

namespace Tavrin {
namespace {

using eFaction = FactionInfo::eFaction;
using eFightMode = LevelInfo::eFightMode;

eFaction SideOf(const AvatarBase& unit) {
    return unit.GetFactionComponent()->CurEFunction();
}

bool IsEndlessLevel() {
    return SystemLevelInfo::self().CurInstLevelType() == eInstanceLevelType::endless;
}

// What the other side loses when the unit gets through.
int GoalScore(const AvatarBase& unit, eFightMode mode) {
    const bool isPlayerHero = SideOf(unit) == eFaction::player && unit.IsHero();
    if (!isPlayerHero && SideOf(unit) != eFaction::evil) return 0;
    // In tuxi the unit's own data sets the score. Otherwise a player's hero counts 1 in shou and
    // an evil unit 1 in gong; the remaining pairs give 0.
    if (mode == eFightMode::tuxi) return unit.Data()->fei();
    return mode == (isPlayerHero ? eFightMode::shou : eFightMode::gong) ? 1 : 0;
}

}  // namespace

void AILaneWalk::SetDefaultActions() {
    move2Action = AddAction<AIActionMove2Point>();
    idleAction = AddAction<AIActionIdle>();
    idleAction->SetExecuteDeltTime();
}

bool AILaneWalk::SetAIData() {
    AIBase::SetAIData();
    SetPoint();
    return true;
}

engine::Vec3 AILaneWalk::LaneStart() const {
    return GameManager::LevelSys().getWayStartPoint(Unit().wayId(), SideOf(Unit()) == eFaction::evil);
}

engine::Vec3 AILaneWalk::LaneEnd() const {
    return GameManager::LevelSys().getWayEndPoint(Unit().wayId(), SideOf(Unit()) == eFaction::evil);
}

void AILaneWalk::HeadFor(engine::Vec3 point) {
    // The unit's own height replaces that of the lane's end before the level adjusts the point.
    point.y = Unit().position().y;
    UserData().Move2Point = GameManager::LevelSys().FixPosition(&Unit(), point, false);
    UserData().HasMove2Point = true;
}

void AIGoal::SetPoint() {
    UserData().ClearBlockAvatar();
    HeadFor(backFlag_ ? LaneStart() : LaneEnd());
}

void AIGoal::CheckAction() {
    AIBase::CheckAction();
    // Nothing is decided while the unit still walks or does something other than idle.
    if (!move2Action->Done() || RunningAction() != idleAction) return;
    if (SideOf(Unit()) == eFaction::player && IsEndlessLevel()) return TurnAfterRest();
    // The unit waits for as long as a blocking avatar is recorded. SetPoint clears that record
    // before it chooses a point again.
    if (UserData().BlockAvatar()) return;

    // The point may have been that of a building which has fallen since.
    if (move2Action->IsAt(LaneEnd())) {
        ReachGoal();
    } else {
        SetPoint();
    }
}

void AIGoal::TurnAfterRest() {
    if (!idleAction->CanEnd()) return;
    // The flag must change before SetPoint, which reads it to pick the end. Withdrawing CanEnd
    // afterwards keeps the next check from turning the unit straight back.
    backFlag_ = !backFlag_;
    SetPoint();
    idleAction->SetCanEnd(false);
}

void AIGoal::ReachGoal() {
    const std::shared_ptr<LevelInfo> level = LevelComponentBase::CurrentLevelInfo();
    // Without a level the score is 0. A unit that scores nothing is still removed below.
    if (const int score = level ? GoalScore(Unit(), level->fightMode()) : 0) {
        const eFaction loser = SideOf(Unit()) == eFaction::player ? eFaction::evil : eFaction::player;
        CombatInstInfo::self()->reduceScore(loser, score);
    }
    // The score may have ended the level, and the unit with it.
    if (AvatarBase* unit = GetAvatar()) unit->KillSelf(0);
    idleAction->ActionEnd();
}

}  // namespace Tavrin
