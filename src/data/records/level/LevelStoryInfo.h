#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "data/store/DataGroup.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "LevelStory": one line of the dialogue before or after a level.
class LevelStoryInfo : public DataInfo {
public:
    // By dialogue id; the first line of an id wins.
    using Lines = base::OrderedMap<int, std::shared_ptr<LevelStoryInfo>>;

    static DataMgr<LevelStoryInfo>& datas() { return DataMgr<LevelStoryInfo>::Shared("LevelStory"); }
    static DataGroupStr<LevelStoryInfo>& groups() {
        return DataGroupStr<LevelStoryInfo>::Shared("levelName");
    }
    static Lines getStoryForStart(std::string_view levelName);
    static Lines getStoryForEnd(std::string_view levelName);

    bool isForStart() const { return getFlagVal("levelStartOrEnd"); }
    int dialogId() const { return getIntVal("dialogId"); }
    const std::string& leftHero() const { return getStrVal("leftHero"); }
    const std::string& rightHero() const { return getStrVal("rightHero"); }
    bool isLeftHeroSay() const { return getFlagVal("leftHeroSay"); }
    bool isRightHeroSay() const { return getFlagVal("rightHeroSay"); }
    const std::string& locText() const { return getStrVal("locText"); }
    std::string locTextDone() const { return getLocalText("locText"); }
};

}  // namespace Tavrin
