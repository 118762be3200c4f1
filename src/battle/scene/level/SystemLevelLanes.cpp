/*
 * Answers where things are on the lanes and which lanes are open, for callers that know a lane
 * only by its id. Nearly every method looks the lane up with FindWay and leaves the geometry to
 * WayData. An unknown id gives a zero point or another neutral value instead of failing, and some
 * methods log it as well. Until Init has filled WayDatas, every id is unknown.
 */
#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/ComponentFaction.h"
#include "core/DebugManager.h"
#include "core/Messenger.h"
#include "data/records/level/LevelInfo.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

using eFaction = FactionInfo::eFaction;
using engine::kZero;
using engine::Vec3;

// Random points keep clear of the lane's edges.
constexpr int kFirstRandomSlot = 2;
constexpr int kRandomColumnLimit = WayData::xSlots / 2;
constexpr int kRandomRowLimit = WayData::ySlots - 2;

}  // namespace

// The pointer leads into WayDatas itself, so it holds only while that entry stays in the map.
const WayData* SystemLevel::FindWay(int wayId) const {
    const auto found = WayDatas.find(wayId);
    return found == WayDatas.end() ? nullptr : &found->second;
}

int SystemLevel::GetWayId(Vec3 position) const {
    // The map runs in ascending id and a lane's edges count as inside, so a point that two lanes
    // both accept goes to the lower one.
    for (const auto& [wayId, way] : WayDatas) {
        if (way.isInWay(position)) return wayId;
    }
    return AvatarInstInfo::kNoLane;
}

bool SystemLevel::isWayEnabled(int wayId) const {
    const WayData* way = FindWay(wayId);
    return way && way->Enabled;
}

bool SystemLevel::setWayEnabled(int wayId, bool enabled) {
    if (!WayDatas.contains(wayId)) return false;
    WayDatas.at(wayId).Enabled = enabled;
    // Listeners are told on every call for a known lane, even if its state was already the same.
    // ResetWays therefore sends one message per lane.
    Messenger::Broadcast(Messenger::eEvent::wayEnabled, wayId, enabled);
    return true;
}

void SystemLevel::ResetWays() {
    for (int wayId = 1; wayId <= wayCount; ++wayId) setWayEnabled(wayId, true);
}

Vec3 SystemLevel::getWayPoint(int wayId, int xSlot, int ySlot, bool isMonster) const {
    if (const WayData* way = FindWay(wayId)) {
        // Mirrors the column for monsters: with 60 columns, 1 becomes 60 and 60 becomes 1. The row
        // is not mirrored.
        return way->getPoint(isMonster ? WayData::xSlots + 1 - xSlot : xSlot, ySlot);
    }
    DebugManager::LogError("getWayPointStart error: ");
    return kZero;
}

Vec3 SystemLevel::getWayPoint(int wayId, int xId, int yId) const {
    if (const WayData* way = FindWay(wayId)) return way->getPoint(xId, yId);
    DebugManager::LogError(base::Format("getWayPoint error: wayId:{0}, xId:{1}, yId:{2}", wayId, xId, yId));
    return kZero;
}

Vec3 SystemLevel::getWayStartPoint(int wayId, bool isMonster, bool top) const {
    return getWayPoint(wayId, 1, top ? WayData::kTopRow : 1, isMonster);
}

Vec3 SystemLevel::getWayPointByRandom(int wayId, bool /*isMonster*/) const {
    const WayData* way = FindWay(wayId);
    if (!way) {
        DebugManager::LogError("getWayPointByRandom error: ");
        return kZero;
    }
    const int column = engine::Random::Range(kFirstRandomSlot, kRandomColumnLimit);
    const int row = engine::Random::Range(kFirstRandomSlot, kRandomRowLimit);
    return way->getPoint(column, row);
}

Vec3 SystemLevel::getWayByPart(int wayId, int part) const {
    // The column is the lane's length divided by `part`: 2 gives column 30 and 4 gives column 15.
    // Zero must be caught before the division; it becomes column 0, which lies outside the grid
    // and so yields the zero point.
    return getWayPoint(wayId, part == 0 ? 0 : WayData::xSlots / part, 1);
}

Vec3 SystemLevel::getWayCenter(int wayId) const {
    const WayData* way = FindWay(wayId);
    if (!way) return kZero;
    // Halfway between rows 1 and 19, which is the height and depth of row 10.
    const Vec3 middle = (way->left() + way->leftTop()) / 2.0f;
    return {(way->left().x + way->right().x) / 2, middle.y, middle.z};
}

Vec3 SystemLevel::getWayOrgin(int wayId) const {
    const WayData* way = FindWay(wayId);
    return way ? way->Orgin() : kZero;
}

Vec3 SystemLevel::getWayOrginEnd(int wayId) const {
    const WayData* way = FindWay(wayId);
    return way ? way->OrginEnd() : kZero;
}

Vec3 SystemLevel::getNearestPoint(int wayId, Vec3 point) const {
    const WayData* way = FindWay(wayId);
    return way ? way->getNearestPoint(point) : kZero;
}

engine::Vec2 SystemLevel::GetRandomYZ(int wayId) const {
    if (const WayData* way = FindWay(wayId)) return way->getRandomYZ();
    DebugManager::LogError("no wayId:" + std::to_string(wayId));
    return {0, 0};
}

// The player's share is measured from column 1 and the evil side's from column 60. At a share of
// 0.5 the player's line is column 30 and the evil one's is 31, so the two halves meet without
// overlapping. Another faction gets column 1.
float SystemLevel::GetAreaLineX(eFaction faction, float shouArea, float oldX) const {
    if (shouArea <= 0) return oldX;
    int column = 1;
    if (faction == eFaction::player) column = base::TruncateToInt(shouArea * WayData::xSlots);
    if (faction == eFaction::evil) column = base::TruncateToInt((1 - shouArea) * WayData::xSlots) + 1;
    // Lane 1 can stand for all of them, because a column has the same x in every lane.
    return getWayPoint(1, column, 1).x;
}

bool SystemLevel::IsShou(const AvatarBase* avatar) const {
    const auto level = LevelComponentBase::CurrentLevelInfo();
    if (!avatar || !level) return false;
    // The level's row holds its fight modes as text, so the comparison is made with the enum's
    // name.
    const auto defends = base::EnumName(LevelInfo::eFightMode::shou);
    switch (avatar->GetFactionComponent()->CurEFunction()) {
        case eFaction::evil: return level->monsterFightMode() == defends;
        case eFaction::player: return level->playerFightMode() == defends;
        default: return false;
    }
}

Vec3 SystemLevel::FixPosition(AvatarBase* owner, Vec3 position, bool /*ignoreShouArea*/) const {
    return AvatarManager::GetInstance().getNearestBuildingPos(owner, position);
}

}  // namespace Tavrin
