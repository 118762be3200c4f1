#pragma once

#include <string>

#include "data/records/level/LevelInfo.h"
#include "player/records/InstInfo.h"

namespace Tavrin {

class ChapterAwardInfo;

// The award boxes of one chapter in one mode. A box only moves forward: canntGet, canGet, alreadyGet.
// The record is made when a box is first read or changed.
class AwardInstInfo : public InstInfo, public SaveRecord<AwardInstInfo, AwardInst> {
public:
    BASE_NESTED_ENUM(eAwardType, story, free, unify);
    BASE_NESTED_ENUM(eAwardState, invalid, canntGet, canGet, alreadyGet);
    using Chapter = std::shared_ptr<ChapterAwardInfo>;

    // Boxes are numbered from 1 in each difficulty.
    static constexpr int MaxAward = 5;

    std::string data() const { return getStrVal("datas"); }
    base::Json dataToJson() const { return base::Json::Parse(data()); }
    // The drops that were rolled for a unify box: {"exclusives": {name: count}}.
    base::Json awardToJson(LevelInfo::eDiff diff, int box) const;

    static std::string genNameInDB(const std::string& awardName, eAwardType type);
    static Ptr byName(const std::string& awardName, eAwardType type);
    static void genAward(const Chapter& chapter, eAwardType type);
    // Forgets the boxes and their drops, so that the next read rolls them anew.
    static void Delete(const std::string& awardName, eAwardType type);

    // False, with nothing changed, unless `state` is the box's next one.
    static bool setAwardState(const Chapter& chapter, eAwardType type, LevelInfo::eDiff diff, int box,
                              eAwardState state);
    static eAwardState getAwardState(const Chapter& chapter, eAwardType type, LevelInfo::eDiff diff, int box);
    static bool canGetAward(const Chapter& chapter, eAwardType type, LevelInfo::eDiff diff, int box);
    static bool isAwardGot(const Chapter& chapter, eAwardType type, LevelInfo::eDiff diff, int box);
    // Looks at the first three boxes only.
    static bool isAllAwardGot(const Chapter& chapter, eAwardType type, LevelInfo::eDiff diff);
};

}  // namespace Tavrin
