/*
 * Keeps the state of each chapter's award boxes as JSON text, one record per chapter name and
 * award type. Reading a state creates the record through genAward, which closes every box and, for
 * unify, rolls the drops at that moment. setAwardState then moves a box one step at a time and
 * adjusts the matching award count in ConfigInstInfo.
 */
#include "player/records/AwardInstInfo.h"

#include <fmt/core.h>

#include "battle/units/loot/DropTable.h"
#include "data/records/item/DropTableInfo.h"
#include "data/records/level/ChapterAwardInfo.h"
#include "player/records/ConfigInstInfo.h"

namespace Tavrin {
namespace {

using eDiff = LevelInfo::eDiff;
using eAwardState = AwardInstInfo::eAwardState;

constexpr eDiff kDifficulties[] = {eDiff::normal, eDiff::hard, eDiff::nightmare};
constexpr int kBoxesThatCompleteAChapter = 3;

std::string BoxKey(eDiff diff, int box) {
    // Difficulty 1 and box 2 give "diff12". Stored states and drops are found again by this text,
    // and since boxes stop at 5 the last digit is the box.
    return fmt::format("diff{}{}", static_cast<int>(diff), box);
}

base::Json RollExclusives(const std::string& dropTable) {
    DropTableInfo::Counts items, treasures, exclusives;
    DropTableInfo::RealDrop(dropTable, items, treasures, exclusives);
    base::Json rolled = base::Json::Object();
    for (const auto& [name, count] : exclusives) rolled.Set(name, count);
    return base::Json::Object({{"exclusives", rolled}});
}

// Skipping a step, such as canntGet to alreadyGet, is refused, as is leaving alreadyGet or
// invalid.
bool Follows(eAwardState next, eAwardState current) {
    return (current == eAwardState::canntGet && next == eAwardState::canGet) ||
           (current == eAwardState::canGet && next == eAwardState::alreadyGet);
}

}  // namespace

base::Json AwardInstInfo::awardToJson(eDiff diff, int box) const {
    return base::Json::Parse(getStrVal("awards"))[BoxKey(diff, box)];
}

std::string AwardInstInfo::genNameInDB(const std::string& awardName, eAwardType type) {
    return awardName + "_" + base::EnumName(type);
}

AwardInstInfo::Ptr AwardInstInfo::byName(const std::string& awardName, eAwardType type) {
    return FindByName(genNameInDB(awardName, type));
}

void AwardInstInfo::genAward(const Chapter& chapter, eAwardType type) {
    // An existing record is left alone, which keeps its states and its rolled drops from being
    // replaced on each read.
    if (!chapter || byName(chapter->name(), type)) return;
    base::Json states = base::Json::Object();
    base::Json drops = base::Json::Object();
    for (const eDiff diff : kDifficulties) {
        for (int box = 1; box <= MaxAward; ++box) {
            states.Set(BoxKey(diff, box), static_cast<int>(eAwardState::canntGet));
            const std::string& dropTable = chapter->getAwardDropTable(static_cast<int>(diff), box);
            if (type == eAwardType::unify && !dropTable.empty())
                drops.Set(BoxKey(diff, box), RollExclusives(dropTable));
        }
    }
    AwardInst row;
    row.name = genNameInDB(chapter->name(), type);
    row.type = base::EnumName(type);
    row.datas = states.ToString();
    // Stored as written: taking out its backslashes would break the text of a name holding a quote.
    row.awards = drops.ToString();
    Add(row);
}

void AwardInstInfo::Delete(const std::string& awardName, eAwardType type) {
    if (const Ptr record = byName(awardName, type)) record->Remove();
}

bool AwardInstInfo::setAwardState(const Chapter& chapter, eAwardType type, eDiff diff, int box,
                                  eAwardState state) {
    // Two things hold after this check: getAwardState has created the record, and the chapter is
    // not null, because a null one reads as invalid and nothing follows invalid.
    if (!Follows(state, getAwardState(chapter, type, diff, box))) return false;
    const Ptr record = byName(chapter->name(), type);
    const std::string states =
        record->dataToJson().Set(BoxKey(diff, box), static_cast<int>(state)).ToString();
    SaveTransaction::Run([&] {
        // Only canGet and alreadyGet get this far, so the count goes up by one when a box opens
        // and down by one when it is taken.
        ConfigInstInfo::setAward(type, diff, chapter->camp(), state == eAwardState::canGet);
        record->Change([&](AwardInst& row) { row.datas = states; });
    });
    return true;
}

eAwardState AwardInstInfo::getAwardState(const Chapter& chapter, eAwardType type, eDiff diff, int box) {
    if (!chapter) return eAwardState::invalid;
    // Ensures that byName below finds a record.
    genAward(chapter, type);
    return static_cast<eAwardState>(byName(chapter->name(), type)->dataToJson()[BoxKey(diff, box)].AsInt());
}

bool AwardInstInfo::canGetAward(const Chapter& chapter, eAwardType type, eDiff diff, int box) {
    return getAwardState(chapter, type, diff, box) == eAwardState::canGet;
}

bool AwardInstInfo::isAwardGot(const Chapter& chapter, eAwardType type, eDiff diff, int box) {
    return getAwardState(chapter, type, diff, box) == eAwardState::alreadyGet;
}

bool AwardInstInfo::isAllAwardGot(const Chapter& chapter, eAwardType type, eDiff diff) {
    // No chapter means nothing is left to collect.
    if (!chapter) return true;
    for (int box = 1; box <= kBoxesThatCompleteAChapter; ++box) {
        if (!isAwardGot(chapter, type, diff, box)) return false;
    }
    return true;
}

}  // namespace Tavrin
