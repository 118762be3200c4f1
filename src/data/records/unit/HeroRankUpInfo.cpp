/*
 * Finds the rank-up row for a sub-type, quality and star count through a map built from the whole
 * table on first use.
 */
#include "data/records/unit/HeroRankUpInfo.h"

#include <map>
#include <tuple>

namespace Tavrin {

std::shared_ptr<HeroRankUpInfo> HeroRankUpInfo::GetHeroRankUpInfo(std::string_view subType, int quality,
                                                                  int star) {
    using Steps = std::map<std::tuple<std::string, int, int>, std::shared_ptr<HeroRankUpInfo>>;
    const Steps& steps = base::FirstUse<Steps>(base::Scope::Process, [] {
        Steps all;
        // Assignment lets a later row replace an earlier one with the same three keys.
        for (const auto& row : datas().All()) all[{row->subType(), row->quality(), row->star()}] = row;
        return all;
    });
    const auto step = steps.find({std::string(subType), quality, star});
    return step == steps.end() ? nullptr : step->second;
}

const std::vector<items>& HeroRankUpInfo::listItems() const {
    // The pairs keep column order: first item1 with count1, then item2 with count2.
    return parsedOnce([this] { return std::vector<items>{{item1(), count1()}, {item2(), count2()}}; });
}

}  // namespace Tavrin
