/*
 * Collects a monster's skills from numbered columns, one for each quality grade, and pairs them
 * with a level taken from its stars.
 */
#include "data/records/unit/MonsterInfo.h"

#include "base/Text.h"

namespace Tavrin {

std::vector<std::string> MonsterInfo::getSkills(int quality) const {
    std::vector<std::string> names;
    // Quality 3 joins "skills1", "skills2" and "skills3" in that order; quality 0 or less gives no
    // skills.
    for (int grade = 1; grade <= quality; ++grade) {
        const std::vector<std::string> added =
            base::SplitNonEmpty(getStrVal(fmt::format("skills{}", grade)), '#');
        names.insert(names.end(), added.begin(), added.end());
    }
    return names;
}

std::vector<std::pair<std::string, int>> MonsterInfo::getLevelledSkills(int quality, int star) const {
    std::vector<std::pair<std::string, int>> levelled;
    // Star 0 gives level 1, and star 2 gives level 3.
    for (const std::string& name : getSkills(quality)) levelled.emplace_back(name, star + 1);
    return levelled;
}

}  // namespace Tavrin
