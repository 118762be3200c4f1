#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "battle/units/AvatarInstInfo.h"
#include "battle/units/AvatarRef.h"
#include "battle/units/LaneIndex.h"
#include "data/records/battle/FactionInfo.h"
#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace Tavrin {

class AvatarInfo;
class SkillInfo;
class SpawnerBehaviour;
class TargetSelectRuleInfo;

// The registry of the battle's units: it spawns and ticks them, and answers who is where.
//
// A unit is listed from its creation to its destruction, so corpses are too. Queries walk the units in the
// order of registration, and the first wins a tie. Those that collect append to the caller's list.
class AvatarManager : public base::Tracked {
public:
    using SpawnCallback = base::Delegate<void(AvatarBase*)>;
    using Targets = std::vector<AvatarRef>;

    static AvatarManager& GetInstance();

    // Makes the four roots.
    void Awake();
    void CustomUpdate();
    // Ends a level: every unit dies at once, and the unit and bullet roots are emptied.
    void Reset();

    // Calls back with the unit, or null: inside this call when the model is pooled, else in a later frame.
    void SpawnAvatar(SpawnCallback callback, engine::Vec3 position, std::shared_ptr<AvatarInfo> info,
                     const AvatarInstInfo& instInfo, engine::Quat rotation = {});
    AvatarBase* CreateAvatar(engine::SceneObject* model, std::shared_ptr<AvatarInfo> info,
                             const AvatarInstInfo& instInfo);

    void OnAvatarAdd(AvatarBase* unit);
    void OnAvatarDead(AvatarBase* unit);
    void OnAvatarDelete(AvatarBase* unit);
    // Tells the lane queries of a unit's new side.
    void OnFactionChanged(const AvatarBase& unit);

    // These start timers; the deaths come later.
    void KillAll();
    void KillAvatarsExpBuilding(int wayId);
    // `none` stands for every faction.
    void KillAvatars(int wayId, FactionInfo::eFaction faction);
    void KillAvatars(int wayId, const std::string& subType);

    // Shows or hides all units.
    void TriggerAllAvatar(bool isShow);

    // Lookups and counts.
    // The live list: walk a copy when a step can spawn or destroy a unit.
    const std::vector<AvatarPtr>& GetAvatarList() const { return avatars_; }
    // Replaces `list` by the living units of that faction other than `self`.
    void GetAvatarList(std::vector<AvatarPtr>& list, const AvatarBase* self,
                       const std::string& faction) const;
    AvatarBase* GetAvatarByName(const std::string& name) const;
    std::vector<AvatarPtr> GetAvatarListBySpawner(const SpawnerBehaviour* spawner) const;
    // Counts corpses, but not home buildings.
    int GetAvatarsCountInWay(int wayId, const std::string& faction) const;
    int GetAvatarDeadCount(const std::string& name) const;
    bool IsAllEnemyDead(const AvatarBase* self) const;
    static bool IsInAvatarList(const AvatarBase* unit, const Targets& list);

    // Living units on the lane of `self`, nearer than `fDist` in battle distance. An empty faction is any.
    // `ignoreFaction` skips the rule's exclusions; the enemy test always applies.
    AvatarBase* GetNearestEnemy(const AvatarBase* self, bool ignoreFaction, float fDist,
                                const SkillInfo* rule) const;
    AvatarBase* GetNearestFriend(const AvatarBase* self, float fDist, const SkillInfo* rule,
                                 bool ignoreHPCheck) const;
    AvatarBase* GetInViewAngleNearestEnemy(const AvatarBase* self, const std::string& faction,
                                           float fDist) const;
    AvatarBase* GetRandomEnemyInNearestEnemys(const AvatarBase* self, AvatarBase* previous,
                                              const std::string& faction, float fDist) const;

    // Up to `maxCount` units within `length` of the point that the rule admits, corpses included.
    // `faceType` "fx" keeps the side that is faced and "bx" the other. A taunted `self` always gets its
    // taunter.
    void GetAvatarRefInLine(AvatarBase* self, engine::Vec3 point, float length, bool faceLeft, Targets& list,
                            int maxCount, const TargetSelectRuleInfo* rule, std::string_view faceType,
                            bool ignoreWay) const;
    void GetAvatarRefInLine(engine::Vec3 point, float length, bool faceLeft, Targets& list, int maxCount,
                            const TargetSelectRuleInfo* rule, std::string_view faceType, int wayId,
                            const std::string& ownerFaction, bool ignoreWay) const;

    // Living units of any lane and faction whose circle touches a shape on the ground. Unless `isAOE`, the
    // shape grows with the base scale of `self`.
    void GetEnemyRefInRectangle(engine::Vec3 position, engine::Vec3 forward, const AvatarBase* self,
                                float length, float width, Targets& list, float offset, bool isAOE) const;
    void GetEnemyRefInSector(engine::Vec3 position, engine::Vec3 forward, const AvatarBase* self,
                             float degree, float radius, Targets& list, bool isAOE) const;
    void GetEnemyRefInRange(engine::Vec3 centre, float range, const AvatarBase* self, Targets& list,
                            bool isAOE) const;

    // Living units of any faction on a stretch of a lane, by world x.
    void GetEnemyRefInWay(int wayId, float xStart, float xEnd, const AvatarBase* self, Targets& list,
                          const SkillInfo* rule) const;
    void GetEnemyRefInWaySide(int wayId, float x, bool isLeft, const AvatarBase* self, Targets& list,
                              const SkillInfo* rule) const;

    // Moves the wanted point to the edge of the nearest building that blocks in that direction, and records
    // that building on the mover's blackboard.
    engine::Vec3 getNearestBuildingPos(AvatarBase* mover, engine::Vec3 wanted) const;

    engine::Ref<engine::SceneObject> AvatarRoot;
    engine::Ref<engine::SceneObject> BulletRoot;
    engine::Ref<engine::SceneObject> SoundRoot;
    engine::Ref<engine::SceneObject> ShakeRoot;
    bool isAvatarShow = true;

private:
    struct LineQuery;

    // A unit's mark in the lane index: its side, and whether it is a building, which never changes.
    static constexpr std::uint32_t kBuildingMark = 1u << 16;
    static std::uint32_t LaneMark(const AvatarBase& unit);

    std::span<const AvatarPtr> Lane(int wayId) const;
    AvatarBase* FinishSpawn(engine::SceneObject* model, const std::shared_ptr<AvatarInfo>& info,
                            const AvatarInstInfo& instInfo);
    // Those that the query reaches, in order of registration: of the lane, or of every lane. Of the lane,
    // only the units of the marks that `mayAdmit` takes, and the query's own unit whatever its mark if
    // `wantsSelf`.
    template <class Marks>
    std::vector<LaneIndex::Spot> InReachOf(const LineQuery& query, int wayId, bool ignoreWay, Marks mayAdmit,
                                           bool wantsSelf) const;
    std::vector<AvatarBase*> FindInLine(const LineQuery& query, int wayId, bool ignoreWay,
                                        const Targets& listed) const;

    std::vector<AvatarPtr> avatars_;
    std::map<int, std::vector<AvatarPtr>> lanes_;
    // The same lanes by x, for the queries that reach only so far. Mutable: a query brings it up to date.
    mutable LaneIndex laneIndex_;
    // Destroyed units, kept until the next tick because the calls that destroyed them may still be running.
    std::vector<AvatarPtr> retired_;
    std::map<std::string, int> deadCounts_;
    int avatarCount_ = 0;
};

}  // namespace Tavrin
