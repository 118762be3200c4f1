// AIBase: checking the entry conditions, and what each of them measures.
#include <algorithm>

#include "battle/ai/AIBase.h"
#include "battle/ai/AIGeometry.h"
#include "battle/ai/ComponentAI.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentSpirit.h"

namespace Tavrin {
namespace {

using Condition = AIConditionData::eAIConditionType;

// CheckCondition turns this down for EnemyFoundDist. For the other types it goes into the
// comparison as it is, so that ">=30" fails.
constexpr float kNothingToMeasure = -1;

// Both the distance and the spirit conditions search through here, so they judge by the same kind
// of enemy.
AvatarBase* NearestEnemy(const AIBase& ai) {
    return AvatarManager::GetInstance().GetNearestEnemy(&ai.Unit(), true, kAnyEnemyDistance,
                                                        ai.UserData().skillInfo.get());
}

// The enemy is stored before the distance is compared: with one at 12 and a row that asks for
// "<=10", the condition fails, yet the blackboard holds that enemy. When none is found, the
// earlier entry stays.
float EnemyFoundDist(const AIBase& ai) {
    AvatarBase* enemy = NearestEnemy(ai);
    if (!enemy) return kNothingToMeasure;
    AvatarPtr& known = ai.UserData().Enemy;
    if (known.get() != enemy) known = Hold(enemy);
    return DistanceBetween(ai.Unit(), *enemy);
}

// A missing or dead hatred enemy leaves the blackboard's Enemy as it was.
bool TakeHatredEnemy(AIUserData& blackboard) {
    if (!blackboard.hatredEnemy || blackboard.hatredEnemy->IsDead()) return false;
    blackboard.Enemy = blackboard.hatredEnemy;
    return true;
}

// The loss is a share of the maximum, not of the earlier value: from 800 to 500 with a maximum of
// 1000 gives 30. A unit that has gained hp since then gets a negative result.
float PercentLostSince(const AvatarBase& unit, float earlierHp) {
    const ComponentAttribute& attrs = *unit.GetAttrComponent();
    return (earlierHp - attrs.GetAttr("hp")) / attrs.GetAttrMax("hp") * 100;
}

bool HasSuitableSpirit(const AvatarBase& unit) {
    const ComponentSpirit* spirits = unit.GetSpiritComponent();
    return spirits && !spirits->GetSuitableSpirit().empty();
}

// A unit that has no form to enter counts as using one.
bool IsUsingSpirit(const AvatarBase& unit) {
    const ComponentSpirit* spirits = unit.GetSpiritComponent();
    if (!spirits || spirits->IsInSpirit() || spirits->AllSpiritsCanNotEnter()) return true;
    const std::string suitable = spirits->GetSuitableSpirit();
    return suitable.empty() || !spirits->CanEnterSpirit(suitable);
}

// What the unit has lost in its present form, if that form stands to the nearest enemy as the type asks.
float EnergyLostPercent(const AIBase& ai, Condition type) {
    const ComponentSpirit* spirits = ai.Unit().GetSpiritComponent();
    if (!spirits || !spirits->IsInSpirit()) return kNothingToMeasure;

    const AvatarBase* enemy = NearestEnemy(ai);
    const bool overcomes = spirits->SelfToEnemyRel(enemy) == eSpiritRelation::ke;
    const bool isOvercome = spirits->EnemyToSelfRel(enemy) == eSpiritRelation::ke;
    // This first value serves NoneEnergyLostPercent, where neither side overcomes the other; the
    // two lines below replace it for their own types.
    bool applies = !overcomes && !isOvercome;
    if (type == Condition::KeEnergyLostPercent) applies = overcomes;
    if (type == Condition::BeiKeEnergyLostPercent) applies = isOvercome;

    if (!applies || !HasSuitableSpirit(ai.Unit())) return kNothingToMeasure;
    return PercentLostSince(ai.Unit(), ai.UserData().LastMaxHPForChangeSpirit);
}

}  // namespace

// A failed check also takes the behaviour off the list. One whose condition has a gap is therefore
// listed by the check at which the gap runs out and can be removed again by the next.
void AIBase::UpdateCheckCondition() {
    ComponentAI* ai = GetAI();
    if (!ai || !HasWaited(aiCondCheckDelTime_, aiData_.condsWaitCheckTime)) return;
    aiCondCheckDelTime_ = 0;
    if (CheckAICondition()) {
        ai->AddAIStateInCanEnterList(this);
    } else {
        ai->RemoveAIStateFromCanEnterList(this);
    }
}

// Both walks stop as early as they can, so the conditions after that keep their timers.
bool AIBase::CheckAICondition() {
    const auto holds = [this](AIConditionData& condition) { return condition.CheckCondition(*this); };
    // A row without collections never holds. Within a collection the order matters: a condition
    // that fails spares those behind it their measurement, and with it any change to the
    // blackboard's Enemy.
    return std::ranges::any_of(aiData_.dataCollectionList, [&](AIConditionDataCollection& collection) {
        return std::ranges::all_of(collection.dataList, holds);
    });
}

bool AIBase::ExtraAICondition(eAIConditionType type) const {
    // Relies on the order of the enumerators: a new spirit condition has to stand between these
    // two to be covered.
    const bool aboutSpirits = type >= Condition::UsingSpirit && type <= Condition::BeiKeEnergyLostPercent;
    return !aboutSpirits || HasSuitableSpirit(Unit());
}

float AIBase::GetRealValueForAICondition(eAIConditionType type) {
    AIUserData& blackboard = UserData();
    // Yes-or-no measurements come back as 1 or 0, so a row tests them with an expression such as
    // "CheckHatredEnemy=1". SneeredEnemyCount likewise never exceeds 1.
    switch (type) {
        case Condition::EnemyFoundDist: return EnemyFoundDist(*this);
        case Condition::CheckHatredEnemy: return TakeHatredEnemy(blackboard);
        // Hp loss is counted from a different stored value here than in the spirit conditions, so
        // the two can give different percentages at the same moment.
        case Condition::HPPercentLost: return PercentLostSince(Unit(), blackboard.LastMaxHPForAIChangeFE);
        case Condition::SneeredEnemyCount:
            return blackboard.SneeredEnemy() && blackboard.SneeredEnemy()->IsAlive();
        case Condition::UsingSpirit: return IsUsingSpirit(Unit());
        case Condition::NoneEnergyLostPercent:
        case Condition::KeEnergyLostPercent:
        case Condition::BeiKeEnergyLostPercent: return EnergyLostPercent(*this, type);
        default: return kNothingToMeasure;
    }
}

}  // namespace Tavrin
