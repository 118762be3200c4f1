// How a cast chooses its targets.
#include <algorithm>

#include "battle/scene/level/PvPRandom.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/Skill.h"
#include "battle/units/skills/SkillPlan.h"
#include "data/records/skill/SkillInfo.h"

namespace Tavrin {
namespace {

using Shape = TargetArea::Shape;

// The stream number that this file passes to the shared generator list for its random spots.
constexpr int kTargetAreaStream = 5;

// Drawn from the shared generator, so that both peers of a match hit the same spot.
engine::Vec3 RandomPointAround(engine::Vec3 centre, float reach) {
    // Both peers stay in step only while they draw equally often and in the same order. Drawing x
    // and then z in statements of their own fixes that order, which C++ would leave open for two
    // calls among the arguments of one function.
    PvPRandom& random = PvPRandomList::GetInst(kTargetAreaStream);
    const float x = random.Range(-1.0f, 1.0f);
    const float z = random.Range(-1.0f, 1.0f);
    // Each axis is scaled on its own and the height stays that of the centre: with a reach of 3,
    // draws of 0.5 and -1 move the point by (1.5, 0, -3).
    return centre + reach * engine::Vec3(x, 0, z);
}

// Asks from the target's side: is the owner its friend, or its enemy?
bool FitsSide(const std::string& word, const std::string& ownerFaction, const std::string& targetFaction) {
    // A word other than "enemy" or "friend" fits nobody here, and that includes "self".
    if (word == "enemy") return ComponentFaction::IsEnemy(targetFaction, ownerFaction);
    return word == "friend" && ComponentFaction::IsFriend(targetFaction, ownerFaction);
}

}  // namespace

// The owner itself passes through "self" and not through "friend": as its own target it fails the
// list {"friend"} and passes {"friend", "self"}. One fitting word is enough, and a null unit or an
// empty list gives false.
bool Skill::IsTargetBelongToFactionAssist(const AvatarBase* owner, const AvatarBase* target,
                                          const Names& words) {
    if (!owner || !target) return false;
    const std::string& ownerFaction = owner->GetFactionComponent()->CurFaction();
    for (const std::string& word : words) {
        if (owner == target && word == "self") return true;
        if (owner == target && word == "friend") continue;
        if (FitsSide(word, ownerFaction, target->GetFactionComponent()->CurFaction())) return true;
    }
    return false;
}

// For callers that have a faction but no owner unit. With no unit to compare, "self" cannot match,
// so a list of that word alone gives false.
bool Skill::IsTargetBelongToFactionAssist(const std::string& ownerFaction, const AvatarBase* target,
                                          const Names& words) {
    return target &&
           IsFactionBelongToFactionAssist(ownerFaction, target->GetFactionComponent()->CurFaction(), words);
}

bool Skill::IsFactionBelongToFactionAssist(const std::string& ownerFaction, const std::string& targetFaction,
                                           const Names& words) {
    return std::ranges::any_of(
        words, [&](const std::string& word) { return FitsSide(word, ownerFaction, targetFaction); });
}

// Replaces the targets of the last call. The area starts at the caster's present position but
// points along the stored start direction, so a caster that turns during the cast does not swing a
// sector or rectangle with it.
void Skill::SetTargetAvatars(AvatarBase& caster) {
    const AvatarManager& units = AvatarManager::GetInstance();
    const TargetArea& area = plan_->targetArea;
    const engine::Vec3 position = caster.position();
    const engine::Vec3 forward = skillStartForward_;
    std::vector<AvatarRef>& found = targetAvatarRefs_;
    found.clear();

    switch (area.shape) {
        case Shape::None: return;
        case Shape::Line:
        case Shape::DistantLine: return FindTargetsInLine(caster);
        // The angle in area.first is not needed for a full circle; area.second is the radius.
        case Shape::Circle: return units.GetEnemyRefInRange(position, area.second, &caster, found, false);
        case Shape::Sector:
            return units.GetEnemyRefInSector(position, forward, &caster, area.first, area.second, found,
                                             false);
        case Shape::Rectangle:
        case Shape::Advancing: {
            // Only the advancing shape moves on with the hit index. With a length of 2, index 0
            // starts at the caster and index 3 starts 6 further along.
            const int steps = area.shape == Shape::Advancing ? hitEventIndex_ : 0;
            return units.GetEnemyRefInRectangle(position, forward, &caster, area.first, area.second, found,
                                                area.first * static_cast<float>(steps), false);
        }
        case Shape::RandomCircle:
            // The radius is taken off the area first, so that the circle does not reach past the
            // area along either axis: area 5 and radius 2 allow a shift of 3, and 3 + 2 is 5
            // again. Each call draws a new spot.
            return units.GetEnemyRefInRange(RandomPointAround(position, area.first - area.second),
                                            area.second, &caster, found, false);
    }
}

void Skill::FindTargetsInLine(AvatarBase& caster) {
    const TargetArea& area = plan_->targetArea;
    const bool faceLeft = caster.Agent()->IsFaceLeft();
    // For a plain line the use range is the length of the search; for a distant one it only sets
    // where the search begins.
    float length = SkillInfo::GetUseRange(data_.get(), &caster);
    targetOrginPos_ = caster.position();
    if (area.shape == Shape::DistantLine) {
        // The range is in battle distance and the position in scene units, hence the division.
        // Facing left makes the shift negative.
        targetOrginPos_.x += (faceLeft ? -length : length) / kBattleDistancePerUnit;
        // Replaced only after the shift has used the range. The search below gets its length in
        // battle distance, undivided.
        length = area.first;
    }
    AvatarManager::GetInstance().GetAvatarRefInLine(&caster, targetOrginPos_, length, faceLeft,
                                                    targetAvatarRefs_, data_->maxTargets(), data_.get(),
                                                    area.keyword, data_->ignoreWay());
}

}  // namespace Tavrin
