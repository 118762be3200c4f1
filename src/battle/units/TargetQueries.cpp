// AvatarManager: lookups, the nearest-unit queries, and the queries by area and by stretch of lane. They run
// for every unit against every unit, so each tests what is cheap before it reads a rule, and the nearest-unit
// queries read only the stretch of the lane that can hold a nearer unit.
#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "battle/ai/ComponentAI.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/MovementAgent.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "data/records/skill/SkillInfo.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

using Units = std::span<const AvatarPtr>;

// Passed by getNearestBuildingPos where Nearest asks for a limit, so that distance alone rules out
// no building on a lane.
constexpr float kAnyDistance = 9999999;
// Enemies whose distances differ by less than this count as equally near.
constexpr float kEquallyNear = 3;
// A previous target is kept only when it is farther off than this.
constexpr float kKeepTargetBeyond = 7;
constexpr float kFullCircle = 360;

// Without a rule nothing is excluded. Callers hand over a SkillInfo pointer, and a null one stays
// null when it converts to the rule type, so a query without a skill skips the rule.
bool IsExcluded(AvatarBase& unit, const TargetSelectRuleInfo* rule, bool ignoreHPCheck = false) {
    return rule && TargetSelectRuleInfo::IsTargetExclude(unit.Data().get(), rule, &unit, ignoreHPCheck);
}

bool IsOfFaction(const AvatarBase& unit, const std::string& faction) {
    return unit.GetFactionComponent()->CurFaction() == faction;
}

// An empty faction, the default, lets every enemy faction pass. The identity test comes first, so
// a unit is not asked whether it is its own enemy.
bool IsLivingEnemy(const AvatarBase& self, const AvatarBase& other, const std::string& faction = "") {
    return &other != &self && self.GetFactionComponent()->IsEnemy(&other) && other.IsAlive() &&
           (faction.empty() || IsOfFaction(other, faction));
}

// Passes over the units of a side that cannot be the enemy's without reading them.
auto MayBeEnemy(const AvatarBase& self) {
    // Holds a reference to the faction component of `self`, so the lambda must not outlive that
    // unit. The callers here build it inside the call to Nearest. They must test `self` first,
    // because it is dereferenced as soon as the lambda is made.
    return [&faction = *self.GetFactionComponent()](std::uint32_t mark) { return faction.MayBeEnemy(mark); };
}

// Appends the living units other than `self` that pass the test and are not listed yet.
template <class Covers>
void Collect(Units units, const AvatarBase* self, AvatarManager::Targets& list, Covers covers) {
    // Entries already in the list stay, so one list can be passed through several queries and
    // gather a unit once. Faction is not tested, so units of either side are taken unless `covers`
    // turns them down. With a null `self` no unit is left out as the searcher.
    for (const AvatarPtr& unit : units) {
        // The search through the list is linear and comes last, so it is paid for just those
        // living units that the area covers.
        if (unit.get() != self && unit->IsAlive() && covers(*unit) &&
            !AvatarManager::IsInAvatarList(unit.get(), list)) {
            list.emplace_back(unit);
        }
    }
}

// Drops the height, so the area queries compare positions on the ground plane: (3, 8, 5) becomes
// (3, 5).
engine::Vec2 OnGround(engine::Vec3 vector) {
    return {vector.x, vector.z};
}

}  // namespace

// The list is emptied before `self` is tested, so a null `self` leaves it empty rather than with
// the units of an earlier call.
void AvatarManager::GetAvatarList(std::vector<AvatarPtr>& list, const AvatarBase* self,
                                  const std::string& faction) const {
    list.clear();
    if (!self) return;
    for (const AvatarPtr& unit : avatars_) {
        if (unit.get() != self && unit->IsAlive() && IsOfFaction(*unit, faction)) list.push_back(unit);
    }
}

// The projection is invoked through the smart pointer, so names are compared without a lambda. The
// first match in the order of `avatars_` wins, living or dead, and the caller gets a plain pointer
// that owns nothing.
AvatarBase* AvatarManager::GetAvatarByName(const std::string& name) const {
    const auto found = std::ranges::find(avatars_, name, &AvatarBase::AvatarName);
    return found == avatars_.end() ? nullptr : found->get();
}

std::vector<AvatarPtr> AvatarManager::GetAvatarListBySpawner(const SpawnerBehaviour* spawner) const {
    std::vector<AvatarPtr> spawned;
    for (const AvatarPtr& unit : avatars_) {
        // Without the null test, a null spawner would match those units whose SpawnerB() gives
        // null.
        if (spawner && unit->SpawnerB().Get() == spawner) spawned.push_back(unit);
    }
    return spawned;
}

// Whether a unit is alive is not tested, so a fallen one counts for as long as the lane lists it.
int AvatarManager::GetAvatarsCountInWay(int wayId, const std::string& faction) const {
    return std::ranges::count_if(Lane(wayId), [&](const AvatarPtr& unit) {
        return !unit->IsHomeBuilding() && IsOfFaction(*unit, faction);
    });
}

// True also when `self` is null or when there are no enemies in the first place. Enemies on every
// lane are looked at, not just those on the unit's own.
bool AvatarManager::IsAllEnemyDead(const AvatarBase* self) const {
    return !self || std::ranges::none_of(avatars_, [self](const AvatarPtr& unit) {
        return self->GetFactionComponent()->IsEnemy(unit.get()) && unit->IsAlive();
    });
}

// Compares what the references point to at this moment. Without the null test, a null unit would
// match a reference whose Get() gives null.
bool AvatarManager::IsInAvatarList(const AvatarBase* unit, const Targets& list) {
    return unit && std::ranges::find(list, unit, &AvatarRef::Get) != list.end();
}

// `ignoreFaction` switches off the rule, not the faction: with it set, IsExcluded is not called,
// but the unit found must still be a living enemy. A null `rule` has the same effect.
AvatarBase* AvatarManager::GetNearestEnemy(const AvatarBase* self, bool ignoreFaction, float fDist,
                                           const SkillInfo* rule) const {
    if (!AvatarBase::IsValid(self)) return nullptr;
    // The tests go from cheap to dear: the mark, then enmity and life, then the rule, which reads
    // the unit's data.
    return laneIndex_.Nearest(
        self->wayId(), self->position(), fDist, MayBeEnemy(*self),
        [self](AvatarBase& unit) { return IsLivingEnemy(*self, unit); },
        [&](AvatarBase& unit) { return ignoreFaction || !IsExcluded(unit, rule); });
}

// Here `self` has to be non-null but is not put through IsValid, while the unit found must pass
// it. `ignoreHPCheck` is handed on to the rule and has no effect when there is none.
AvatarBase* AvatarManager::GetNearestFriend(const AvatarBase* self, float fDist, const SkillInfo* rule,
                                            bool ignoreHPCheck) const {
    if (!self) return nullptr;
    const auto isLivingFriend = [self](AvatarBase& unit) {
        return &unit != self && self->GetFactionComponent()->IsFriend(&unit) && AvatarBase::IsValid(&unit) &&
               unit.IsAlive();
    };
    // Does for friends what MayBeEnemy does for enemies: units whose mark rules them out are
    // passed over without being read.
    const auto mayBeFriend = [self](std::uint32_t mark) {
        return self->GetFactionComponent()->MayBeFriend(mark);
    };
    return laneIndex_.Nearest(self->wayId(), self->position(), fDist, mayBeFriend, isLivingFriend,
                              [&](AvatarBase& unit) { return !IsExcluded(unit, rule, ignoreHPCheck); });
}

AvatarBase* AvatarManager::GetInViewAngleNearestEnemy(const AvatarBase* self, const std::string& faction,
                                                      float fDist) const {
    if (!AvatarBase::IsValid(self)) return nullptr;
    // The view angle is centred on Forward(), so half of it bounds the angle to the unit: with a
    // viewAngle of 90, an angle of 45 passes and 46 does not. The direction is not flattened with
    // OnGround, so a difference in height widens the angle.
    const auto isInView = [self](AvatarBase& unit) {
        const engine::Vec3 direction = engine::Normalized(unit.position() - self->position());
        return engine::Angle(direction, self->Owner()->Forward()) <= self->viewAngle / 2;
    };
    return laneIndex_.Nearest(
        self->wayId(), self->position(), fDist, MayBeEnemy(*self),
        [&](AvatarBase& unit) { return IsLivingEnemy(*self, unit, faction); }, isInView);
}

// Works in three steps: gather the living enemies on the lane with the shortest distance, perhaps
// stay with the previous target, and otherwise draw one among those about equally near.
AvatarBase* AvatarManager::GetRandomEnemyInNearestEnemys(const AvatarBase* self, AvatarBase* previous,
                                                         const std::string& faction, float fDist) const {
    if (!self) return nullptr;
    const auto distanceTo = [self](const AvatarBase& unit) {
        return Utility::Distance(self->position(), unit.position());
    };

    std::vector<AvatarBase*> enemies;
    // Starting from `fDist` makes it the limit of the search: the filter below drops an enemy that
    // lies beyond it by kEquallyNear or more.
    float best = fDist;
    for (const AvatarPtr& unit : Lane(self->wayId())) {
        if (!IsLivingEnemy(*self, *unit, faction)) continue;
        enemies.push_back(unit.get());
        best = std::min(best, distanceTo(*unit));
    }
    // With the nearest enemy at 5, a previous target at 9 is kept, while one at 6 has to take part
    // in the draw like the rest. Once an enemy stands within kEquallyNear, the previous target is
    // given up in favour of what is close.
    if (previous && previous->IsAlive() && best > kEquallyNear && distanceTo(*previous) > kKeepTargetBeyond) {
        return previous;
    }
    // With distances of 4, 6 and 7.5 the best is 4. The first two stay, being 0 and 2 away from
    // it, and the third goes, being 3.5 away. A difference of exactly kEquallyNear is dropped too.
    std::erase_if(enemies,
                  [&](AvatarBase* unit) { return std::abs(distanceTo(*unit) - best) >= kEquallyNear; });
    // Range has to leave out its upper bound here, or the index could lie one past the end. The
    // test for an empty list comes first because there would be nothing to index.
    return enemies.empty() ? nullptr : enemies[engine::Random::Range(0, static_cast<int>(enemies.size()))];
}

// The rectangle begins `offset` ahead of `position`, runs on for `length` along `forward`, and
// reaches half of `width` to either side. With `isAOE` the measures are taken as given and `self`
// may be null, since it then serves just to be left out of the list.
void AvatarManager::GetEnemyRefInRectangle(engine::Vec3 position, engine::Vec3 forward,
                                           const AvatarBase* self, float length, float width, Targets& list,
                                           float offset, bool isAOE) const {
    // The measures of a unit's own reach grow with its body, so `self` must be valid for its scale
    // to be read. A refused call leaves the list as it was.
    if (!isAOE) {
        if (!AvatarBase::IsValid(self) || length <= 0 || width <= 0) {
            DebugManager::LogWarning(base::Format(
                "AvatarManager::GetEnemyRefInRectangle: Length is {0}. Width is {1}.", length, width));
            return;
        }
        const float scale = self->Behaviour()->avatarScaleBase();
        length *= scale;
        width *= scale;
        offset *= scale;
    }
    // The cross product with the up axis lies level and at right angles to `forward`. It is
    // normalized, but `forward` below is not, so `length` and `offset` count in multiples of the
    // length that `forward` has on the ground.
    const engine::Vec2 side =
        OnGround(engine::Normalized(engine::Cross(engine::kUp, forward))) * width / 2.0f;
    const engine::Vec2 near = OnGround(position) + offset * OnGround(forward);
    // With an offset of 1 and a length of 4, the near edge lies 1 ahead of `position` and the far
    // edge 5.
    const engine::Vec2 far = OnGround(position) + (length + offset) * OnGround(forward);
    Collect(avatars_, self, list, [&](const AvatarBase& unit) {
        // The corners are listed in order around the outline, so that neighbours in the list share
        // an edge. The unit goes in as a circle, with its body and not just its centre.
        return Utility::IsRectangleCrossToCircle(near + side, near - side, far - side, far + side,
                                                 OnGround(unit.position()), unit.Agent()->Radius());
    });
}

void AvatarManager::GetEnemyRefInSector(engine::Vec3 position, engine::Vec3 forward, const AvatarBase* self,
                                        float degree, float radius, Targets& list, bool isAOE) const {
    if (!isAOE) {
        // A sector of a full circle or more is refused unless `isAOE` is set; GetEnemyRefInRange
        // covers the whole circle.
        if (!AvatarBase::IsValid(self) || degree <= 0 || degree >= kFullCircle || radius <= 0) {
            DebugManager::LogWarning(base::Format(
                "AvatarManager::GetEnemyRefInSector: Degree is {0}. Radius is {1}.", degree, radius));
            return;
        }
        // Just the radius is scaled, since an angle does not change with the size of the unit.
        radius *= self->Behaviour()->avatarScaleBase();
    }
    Collect(avatars_, self, list, [&](const AvatarBase& unit) {
        return Utility::IsSectorCrossToCircle(OnGround(position), OnGround(forward), radius, degree,
                                              OnGround(unit.position()), unit.Agent()->Radius());
    });
}

void AvatarManager::GetEnemyRefInRange(engine::Vec3 centre, float range, const AvatarBase* self,
                                       Targets& list, bool isAOE) const {
    // Bad input ends the call without a warning, unlike in the rectangle and sector queries, and
    // leaves the list untouched.
    if (!isAOE) {
        if (!AvatarBase::IsValid(self) || range <= 0) return;
        range *= self->Behaviour()->avatarScaleBase();
    }
    Collect(avatars_, self, list, [&](const AvatarBase& unit) {
        return Utility::IsCircleCrossToCircle(OnGround(centre), range, OnGround(unit.position()),
                                              unit.Agent()->Radius());
    });
}

void AvatarManager::GetEnemyRefInWay(int wayId, float xStart, float xEnd, const AvatarBase* self,
                                     Targets& list, const SkillInfo* rule) const {
    // Both ends of the stretch belong to it, and `xStart` must not exceed `xEnd` or nothing
    // matches. The centre of the unit decides, as its radius is not read. The rule comes last,
    // being the dearest test.
    Collect(Lane(wayId), self, list, [&](AvatarBase& unit) {
        const float x = unit.position().x;
        return x >= xStart && x <= xEnd && !IsExcluded(unit, rule);
    });
}

void AvatarManager::GetEnemyRefInWaySide(int wayId, float x, bool isLeft, const AvatarBase* self,
                                         Targets& list, const SkillInfo* rule) const {
    // Both comparisons are strict, so a unit standing exactly at `x` is on neither side.
    Collect(Lane(wayId), self, list, [&](AvatarBase& unit) {
        return (isLeft ? unit.position().x < x : unit.position().x > x) && !IsExcluded(unit, rule);
    });
}

// A building beyond the wanted point counts too. Arriving with a blocker recorded marks a unit as blocked,
// so stopping short of such a building would stall it. A fallen building blocks no one while it fades: its
// death has already freed the units it held, and one recorded after it would stand at its remains for good.
engine::Vec3 AvatarManager::getNearestBuildingPos(AvatarBase* mover, engine::Vec3 wanted) const {
    if (!mover) return wanted;
    const float x = mover->position().x;
    // The mark narrows the search to buildings. The last test keeps those on the same side of the
    // mover as the wanted point: from x = 0 toward 10, a building at 4 gives (-10) * (-4) = 40 and
    // passes, while one at -4 gives -40. If the wanted x equals the mover's own, the product is 0
    // and no building blocks.
    AvatarBase* blocker = laneIndex_.Nearest(
        mover->wayId(), mover->position(), kAnyDistance,
        [](std::uint32_t mark) { return (mark & kBuildingMark) != 0; },
        [mover](AvatarBase& unit) { return unit.IsAlive() && unit.CanBlock(mover); },
        [&](AvatarBase& unit) { return (x - wanted.x) * (x - unit.position().x) > 0; });

    // The blackboard is written on both paths below, so each call with a mover replaces what the
    // previous one recorded.
    AIUserData& blackboard = mover->GetAIComponent()->UserData();
    if (!blocker) {
        blackboard.Clear();
        return wanted;
    }
    const float centre = blocker->position().x;
    // The agent's radius is brought to the scale of the x positions before the two are combined.
    const float radius = blocker->Agent()->Radius() / kBattleDistancePerUnit;
    wanted.x = wanted.x > centre ? centre - radius : centre + radius;
    blackboard.SetBlockAvatar(blocker);
    return wanted;
}

}  // namespace Tavrin
