// AvatarManager: the queries along a lane, by which most skills and projectiles find their targets.
#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/ai/ComponentAI.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/TargetPreference.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/Skill.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "data/records/skill/TargetSelectRuleInfo.h"
#include "data/records/unit/AvatarInfo.h"

namespace Tavrin {

// What the two forms of the line query ask. They ask either for a unit or for a faction.
struct AvatarManager::LineQuery {
    bool IsOnSide(float x) const {
        const bool front = faceType == "fx";
        if (!front && faceType != "bx") return true;
        return front == faceLeft ? x <= point.x : x >= point.x;
    }

    float ReachFor(float radius) const { return radius + length + ownRadius; }

    bool Reaches(const LaneIndex::Spot& spot) const {
        return Utility::Distance(point, {spot.x, point.y, point.z}) < ReachFor(spot.radius) &&
               IsOnSide(spot.x);
    }

    // A line often reaches a crowd of a few kinds of unit, and whether a unit's faction takes the query's
    // side, or the rule forbids its record, is the same for every unit of its kind: each is decided once
    // in a query, by the first unit of the kind.
    class Judged {
    public:
        explicit Judged(const LineQuery& query) : query_(query), assist_(query.rule->factionAssistArr()) {}

        // `mark` is the unit's mark in the lane index, or 0.
        bool Admits(AvatarBase& unit, std::uint32_t mark) {
            return Belongs(unit, mark) && !Forbids(unit.Data().get()) &&
                   !TargetSelectRuleInfo::IsTargetExclude(nullptr, query_.rule, &unit);
        }

    private:
        bool Belongs(AvatarBase& unit, std::uint32_t mark) {
            // The query's own unit is judged apart: it may be "self".
            if (&unit == query_.self)
                return Skill::IsTargetBelongToFactionAssist(query_.self, &unit, assist_);
            // A faction's bit in the mark stands for its name, so the unit need not be read.
            const int side = ComponentFaction::SideOf(mark);
            if (side != ComponentFaction::kNoSide && bySide_[side] != kUnjudged) return bySide_[side] != 0;
            const bool belongs = BelongsByName(unit);
            if (side != ComponentFaction::kNoSide) bySide_[side] = belongs ? 1 : 0;
            return belongs;
        }

        bool BelongsByName(AvatarBase& unit) {
            const std::string& faction = unit.GetFactionComponent()->CurFaction();
            const auto known = std::ranges::find(sides_, faction, &std::pair<std::string, bool>::first);
            if (known != sides_.end()) return known->second;
            const bool belongs =
                query_.self ? Skill::IsTargetBelongToFactionAssist(query_.self, &unit, assist_)
                            : Skill::IsTargetBelongToFactionAssist(query_.ownerFaction, &unit, assist_);
            sides_.emplace_back(faction, belongs);
            return belongs;
        }

        bool Forbids(const AvatarInfo* record) {
            if (!record) return false;
            const auto known =
                std::ranges::find(records_, record, &std::pair<const AvatarInfo*, bool>::first);
            if (known != records_.end()) return known->second;
            return records_.emplace_back(record, query_.rule->ForbidsRecord(*record)).second;
        }

        static std::array<std::int8_t, ComponentFaction::kSides> MakeUnjudged() {
            std::array<std::int8_t, ComponentFaction::kSides> all;
            all.fill(kUnjudged);
            return all;
        }

        const LineQuery& query_;
        const std::vector<std::string>& assist_;
        static constexpr std::int8_t kUnjudged = -1;
        std::array<std::int8_t, ComponentFaction::kSides> bySide_ = MakeUnjudged();
        std::vector<std::pair<std::string, bool>> sides_;
        std::vector<std::pair<const AvatarInfo*, bool>> records_;
    };

    engine::Vec3 point;
    float length;
    bool faceLeft;
    std::string_view faceType;
    int maxCount;
    const TargetSelectRuleInfo* rule;
    const AvatarBase* self = nullptr;
    float ownRadius = 0;
    std::string ownerFaction;
};

// Those that the query reaches, in order of registration: of the lane, or of every lane.
std::vector<LaneIndex::Spot> AvatarManager::InReachOf(const LineQuery& query, int wayId,
                                                      bool ignoreWay) const {
    const auto reaches = [&](const LaneIndex::Spot& spot) { return query.Reaches(spot); };
    if (!ignoreWay) {
        return laneIndex_.Within(
            wayId, query.point, [&](float radius) { return query.ReachFor(radius); }, reaches);
    }
    std::vector<LaneIndex::Spot> reached;
    for (const AvatarPtr& unit : avatars_) {
        if (!AvatarBase::IsValid(unit.get())) continue;
        const LaneIndex::Spot spot{
            .unit = unit.get(), .x = unit->position().x, .radius = unit->Agent()->Radius()};
        if (reaches(spot)) reached.push_back(spot);
    }
    return reached;
}

std::vector<AvatarBase*> AvatarManager::FindInLine(const LineQuery& query,
                                                   std::span<const LaneIndex::Spot> reached,
                                                   const Targets& listed) {
    std::vector<AvatarBase*> found;
    const TargetSelectRuleInfo* rule = query.rule;
    if (!rule) {
        DebugManager::LogError("AvatarManager::GetAvatarRefInLine: no target rule.");
        return found;
    }
    LineQuery::Judged judged(query);
    for (const LaneIndex::Spot& spot : reached) {
        AvatarBase* unit = spot.unit;
        if (AvatarBase::IsValid(unit) && judged.Admits(*unit, spot.mark) && !IsInAvatarList(unit, listed)) {
            found.push_back(unit);
        }
    }
    const auto& preference = rule->parsedOnce([rule] { return TargetPreference(rule->selectTarget()); });
    preference.Narrow(found, std::max(query.maxCount, 0), query.self ? query.self->position() : query.point);
    return found;
}

void AvatarManager::GetAvatarRefInLine(AvatarBase* self, engine::Vec3 point, float length, bool faceLeft,
                                       Targets& list, int maxCount, const TargetSelectRuleInfo* rule,
                                       std::string_view faceType, bool ignoreWay) const {
    if (!self) return;
    const LineQuery query{.point = point,
                          .length = length,
                          .faceLeft = faceLeft,
                          .faceType = faceType,
                          .maxCount = maxCount,
                          .rule = rule,
                          .self = self,
                          .ownRadius = self->Agent()->Radius()};
    std::vector<AvatarBase*> found = FindInLine(query, InReachOf(query, self->wayId(), ignoreWay), list);

    AvatarBase* taunter = self->GetAIComponent()->UserData().SneeredEnemy();
    if (taunter && std::ranges::count(found, taunter) == 0) {
        TargetPreference::DropRandom(found);
        found.push_back(taunter);
    }
    list.insert(list.end(), found.begin(), found.end());
}

void AvatarManager::GetAvatarRefInLine(engine::Vec3 point, float length, bool faceLeft, Targets& list,
                                       int maxCount, const TargetSelectRuleInfo* rule,
                                       std::string_view faceType, int wayId, const std::string& ownerFaction,
                                       bool ignoreWay) const {
    const LineQuery query{.point = point,
                          .length = length,
                          .faceLeft = faceLeft,
                          .faceType = faceType,
                          .maxCount = maxCount,
                          .rule = rule,
                          .ownerFaction = ownerFaction};
    const std::vector<AvatarBase*> found = FindInLine(query, InReachOf(query, wayId, ignoreWay), list);
    list.insert(list.end(), found.begin(), found.end());
}

}  // namespace Tavrin
