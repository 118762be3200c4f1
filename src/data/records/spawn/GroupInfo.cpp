/*
 * Collects the jobs of a group from its numbered columns and counts how often each occurs.
 */
#include "data/records/spawn/GroupInfo.h"

namespace Tavrin {

std::vector<std::string> GroupInfo::jobs() const {
    constexpr int kMaxMembers = 5;
    std::vector<std::string> found;
    for (int member = 1; member <= kMaxMembers; ++member) {
        const std::string& job = getStrVal(fmt::format("job{}", member));
        // Gaps are skipped: cells a, empty, a give two entries, and jobsCount() then gives a as 2.
        if (!job.empty()) found.push_back(job);
    }
    return found;
}

base::OrderedMap<std::string, int> GroupInfo::jobsCount() const {
    base::OrderedMap<std::string, int> counts;
    for (const std::string& job : jobs()) ++counts[job];
    return counts;
}

}  // namespace Tavrin
