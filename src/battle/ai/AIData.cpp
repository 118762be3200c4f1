/*
 * Turns a row of the AI table into entry conditions and state data, and evaluates those
 * conditions. The parsed cells are kept with the row and shared; Load copies the conditions into
 * each AIData, which adds its own timers and view distance. On a check, a condition first runs
 * down its gap, then asks the behaviour whether it may be measured, and at last compares the
 * measured value with its number.
 */
#include "battle/ai/AIData.h"

#include <optional>

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/ai/ComponentAI.h"
#include "battle/units/AvatarBase.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "data/records/battle/AIInfo.h"
#include "data/records/unit/AvatarInfo.h"

namespace Tavrin {
namespace {

using Condition = AIConditionData::eAIConditionType;

// Returns the empty result, so that a parser can log and give up in one statement.
std::nullopt_t Refuse(const std::string& text) {
    DebugManager::LogError("AIUserData::Load failed : " + text);
    return std::nullopt;
}

// For "a=2_EnemyFoundDist<=0" the head is "a=2" and gives the gap 2, while the rest is the
// expression. What stands before the "=" of the head is not looked at.
std::optional<AIConditionData> ParseCondition(const std::string& text) {
    const std::vector<std::string> pieces = base::Split(text, '_');
    const std::vector<std::string> head = base::Split(pieces[0], '=');
    const std::optional<float> gap = head.size() > 1 ? base::ParseFloat(head[1]) : std::nullopt;
    if (pieces.size() < 2 || !gap) return Refuse(text);

    const std::string& expression = pieces[1];
    if (expression == "NoCondition")
        return AIConditionData{.CondType = Condition::NoCondition, .CheckTimeGap = *gap};

    const auto sides = Utility::ExpressParse(expression);
    if (!sides) return Refuse(expression);
    const auto& [left, comparison, right] = *sides;
    if (!AIData::IsValidType(left)) {
        DebugManager::LogError("AIUserData::Load invalide type : " + expression + " : " + left);
        return std::nullopt;
    }
    const std::optional<float> number = base::ParseFloat(right);
    if (!number) return Refuse(expression);
    // The values follow the order of the struct's members. The enumerator can be read without a
    // test because IsValidType has accepted the same text.
    return AIConditionData{*base::ParseEnum<Condition>(left), comparison, *number, *gap};
}

const std::vector<AIConditionDataCollection>& ConditionsOf(const AIInfo& row) {
    return row.parsedOnce([&] {
        std::vector<AIConditionDataCollection> collections;
        for (const std::string& collection : base::SplitNonEmpty(row.conds(), '#')) {
            std::vector<AIConditionData>& conditions = collections.emplace_back().dataList;
            for (const std::string& text : base::Split(collection, '|')) {
                // A refused condition has been logged and is left out; the others of its
                // collection stay.
                if (const auto condition = ParseCondition(text)) conditions.push_back(*condition);
            }
        }
        return collections;
    });
}

const Utility::Map<std::string>& StateDataOf(const AIInfo& row) {
    return row.parsedOnce([&] {
        Utility::Map<std::string> entries;
        Utility::String2Infos_4(row.stateData(), entries);
        return entries;
    });
}

}  // namespace

bool AIConditionData::TimeToCheck() {
    delTime += ComponentAI::delta();
    // With a gap of 2 and steps of 0.5 the fourth call passes. A gap of 0 passes every time. Any
    // excess over the gap is dropped, not carried over.
    if (delTime < CheckTimeGap) return false;
    delTime = 0;
    return true;
}

bool AIConditionData::CheckCondition(AIBase& ai) {
    // The timer is tested first, so a condition that the behaviour then rules out has still used
    // up its gap and waits for it again.
    if (!TimeToCheck() || !ai.ExtraAICondition(CondType)) return false;
    if (CondType == Condition::NoCondition) return true;
    const float value = ai.GetRealValueForAICondition(CondType);
    // Without this, the -1 that stands for no enemy would satisfy an expression such as "<=10".
    if (CondType == Condition::EnemyFoundDist && value < 0) return false;
    return Utility::CheckExpress(value, comparison, number);
}

bool AIData::IsValidType(std::string_view text) {
    const std::optional<Condition> type = base::ParseEnum<Condition>(text);
    // Comparing the name with the text demands the exact spelling, whatever else ParseEnum may
    // take.
    return type && base::IsEnumDefined(*type) && *type != Condition::End && base::EnumName(*type) == text;
}

void AIData::Load(std::shared_ptr<AIInfo> info, const AvatarBase& owner) {
    aiInfo_ = std::move(info);
    prior = aiInfo_->prior();
    skillCDCooling = aiInfo_->skillCDCooling();
    condsWaitCheckTime = aiInfo_->condsWaitCheckTime();
    actionsWaitCheckTime = aiInfo_->actionsWaitCheckTime();
    updateWaitTime = aiInfo_->updateWaitTime();

    // This has to be a copy: the timers and the view distance set below belong to one unit, while
    // the parsed list serves others too.
    dataCollectionList = ConditionsOf(*aiInfo_);
    for (AIConditionDataCollection& collection : dataCollectionList) {
        for (AIConditionData& condition : collection.dataList) {
            if (condition.CondType == Condition::EnemyFoundDist && condition.number == 0)
                condition.number = owner.Data()->viewDist();
        }
    }
}

void AIData::Clear() {
    aiInfo_ = nullptr;
    dataCollectionList.clear();
}

void AIData::InitConditionCollection() {
    for (AIConditionDataCollection& collection : dataCollectionList) {
        for (AIConditionData& condition : collection.dataList) condition.Init();
    }
}

float AIData::GetFloatData(std::string_view key) const {
    // A missing key arrives here as an empty text.
    return base::ParseFloat(GetStringData(key)).value_or(0);
}

std::string AIData::GetStringData(std::string_view key) const {
    const std::string* value = aiInfo_ ? StateDataOf(*aiInfo_).Find(std::string(key)) : nullptr;
    return value ? *value : std::string();
}

}  // namespace Tavrin
