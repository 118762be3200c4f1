// AvatarManager: the queries along a lane, by which most skills and projectiles find their targets.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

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
    // The side of the point that a line takes: either, the one it faces ("fx") or the one behind it ("bx").
    enum class Facing { Either, Front, Back };
    static Facing FacingOf(std::string_view faceType) {
        if (faceType == "fx") return Facing::Front;
        return faceType == "bx" ? Facing::Back : Facing::Either;
    }

    bool IsOnSide(float x) const {
        if (facing == Facing::Either) return true;
        return (facing == Facing::Front) == faceLeft ? x <= point.x : x >= point.x;
    }

    float ReachFor(float radius) const { return radius + length + ownRadius; }

    bool Reaches(const LaneIndex::Spot& spot) const {
        return Utility::Distance(point, {spot.x, point.y, point.z}) < ReachFor(spot.radius) &&
               IsOnSide(spot.x);
    }

    // A line often reaches a crowd of a few kinds of unit, and whether a unit's faction takes the query's
    // side, or the rule forbids its record, is the same for every unit of its kind: each is decided once
    // in a query.
    class Judged {
    public:
        explicit Judged(const LineQuery& query)
            : query_(query),
              assist_(query.rule->factionAssistArr()),
              ownerFaction_(query.self ? query.self->GetFactionComponent()->CurFaction()
                                       : query.ownerFaction),
              health_(query.rule->LifeState()),
              ownBelongs_(Skill::IsTargetBelongToFactionAssist(query.self, query.self, assist_)) {}

        // Whether the query's own unit, if it has one, belongs to the sides that the query takes.
        bool OwnBelongs() const { return ownBelongs_; }

        // False only when no unit with the mark in the lane index, other than the query's own unit, belongs
        // to the sides that the query takes.
        bool MayAdmit(std::uint32_t mark) {
            const int side = ComponentFaction::SideOf(mark);
            return side == ComponentFaction::kNoSide || SideBelongs(side);
        }

        // `mark` is the unit's mark in the lane index, or 0.
        bool Admits(AvatarBase& unit, std::uint32_t mark) {
            return Belongs(unit, mark) && !Forbids(unit.Data().get()) &&
                   (!health_.Applies() || !health_.Excludes(unit));
        }

    private:
        bool Belongs(AvatarBase& unit, std::uint32_t mark) {
            // The query's own unit is judged apart: it may be "self".
            if (&unit == query_.self) return ownBelongs_;
            // A faction's bit in the mark stands for its name, so the unit need not be read.
            const int side = ComponentFaction::SideOf(mark);
            if (side != ComponentFaction::kNoSide) return SideBelongs(side);
            return BelongsByName(unit.GetFactionComponent()->CurFaction());
        }

        bool SideBelongs(int side) {
            std::int8_t& judged = bySide_[side];
            if (judged == kUnjudged) judged = BelongsByName(ComponentFaction::NameOfSide(side)) ? 1 : 0;
            return judged != 0;
        }

        bool BelongsByName(const std::string& faction) {
            const auto known = std::ranges::find(sides_, faction, &std::pair<std::string, bool>::first);
            if (known != sides_.end()) return known->second;
            const bool belongs = Skill::IsFactionBelongToFactionAssist(ownerFaction_, faction, assist_);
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
        const std::string& ownerFaction_;
        const TargetSelectRuleInfo::HealthRule health_;
        const bool ownBelongs_;
        static constexpr std::int8_t kUnjudged = -1;
        std::array<std::int8_t, ComponentFaction::kSides> bySide_ = MakeUnjudged();
        std::vector<std::pair<std::string, bool>> sides_;
        std::vector<std::pair<const AvatarInfo*, bool>> records_;
    };

    engine::Vec3 point;
    float length;
    bool faceLeft;
    Facing facing;
    int maxCount;
    const TargetSelectRuleInfo* rule;
    const AvatarBase* self = nullptr;
    float ownRadius = 0;
    std::string ownerFaction;
};

template <class Marks>
std::vector<LaneIndex::Spot> AvatarManager::InReachOf(const LineQuery& query, int wayId, bool ignoreWay,
                                                      Marks mayAdmit, bool wantsSelf) const {
    if (ignoreWay) {
        std::vector<LaneIndex::Spot> reached;
        for (const AvatarPtr& unit : avatars_) {
            if (!AvatarBase::IsValid(unit.get())) continue;
            const LaneIndex::Spot spot{
                .unit = unit.get(), .x = unit->position().x, .radius = unit->Agent()->Radius()};
            if (query.Reaches(spot)) reached.push_back(spot);
        }
        return reached;
    }
    // The index measures the distance itself.
    std::vector<LaneIndex::Spot> reached = laneIndex_.Within(
        wayId, query.point, mayAdmit, [&](float radius) { return query.ReachFor(radius); },
        [&](const LaneIndex::Spot& spot) { return query.IsOnSide(spot.x); });
    if (!query.self || !wantsSelf) return reached;
    // The query's own unit is judged apart, so it is wanted whatever its mark.
    const std::optional<LaneIndex::Spot> own = laneIndex_.SpotOf(*query.self, wayId);
    if (own && !mayAdmit(own->mark) && query.Reaches(*own)) {
        reached.insert(std::ranges::upper_bound(reached, own->order, {}, &LaneIndex::Spot::order), *own);
    }
    return reached;
}

std::vector<AvatarBase*> AvatarManager::FindInLine(const LineQuery& query, int wayId, bool ignoreWay,
                                                   const Targets& listed) const {
    std::vector<AvatarBase*> found;
    const TargetSelectRuleInfo* rule = query.rule;
    if (!rule) {
        DebugManager::LogError("AvatarManager::GetAvatarRefInLine: no target rule.");
        return found;
    }
    LineQuery::Judged judged(query);
    const auto mayAdmit = [&judged](std::uint32_t mark) { return judged.MayAdmit(mark); };
    for (const LaneIndex::Spot& spot : InReachOf(query, wayId, ignoreWay, mayAdmit, judged.OwnBelongs())) {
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
                          .facing = LineQuery::FacingOf(faceType),
                          .maxCount = maxCount,
                          .rule = rule,
                          .self = self,
                          .ownRadius = self->Agent()->Radius()};
    std::vector<AvatarBase*> found = FindInLine(query, self->wayId(), ignoreWay, list);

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
                          .facing = LineQuery::FacingOf(faceType),
                          .maxCount = maxCount,
                          .rule = rule,
                          .ownerFaction = ownerFaction};
    const std::vector<AvatarBase*> found = FindInLine(query, wayId, ignoreWay, list);
    list.insert(list.end(), found.begin(), found.end());
}

}  // namespace Tavrin
