#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/store/DataInfo.h"

namespace Tavrin {

class AvatarBase;
class AvatarInfo;

// The columns that say whom a skill or a summoned object may hit.
class TargetSelectRuleInfo : public DataInfo {
public:
    // A condition on a target's share of its full health: at most `ratio` when `less`, else at least that.
    struct HealthRule {
        bool less = true;
        float ratio = 1;

        bool Applies() const { return !less || ratio != 1; }
        // Whether the target's share is outside the condition; a target without attributes never is.
        bool Excludes(const AvatarBase& target) const;
    };

    // Whether the rule forbids the target. `rule` and `target` may be null; health is checked only with a
    // `target`.
    static bool IsTargetExclude(const AvatarInfo* targetInfo, const TargetSelectRuleInfo* rule,
                                AvatarBase* target, bool ignoreHPCheck = false);
    // The part of IsTargetExclude that the target's record decides alone.
    bool ForbidsRecord(const AvatarInfo& targetInfo) const;

    const std::string& factionAssist() const { return getStrVal("factionAssist"); }
    const std::string& selectTarget() const { return getStrVal("selectTarget"); }
    const std::string& excludeClass() const { return getStrVal("excludeClass"); }
    const std::string& excludeJob() const { return getStrVal("excludeJob"); }
    const std::string& excludeSex() const { return getStrVal("excludeSex"); }
    bool hitAir() const { return getFlagVal("hitAir"); }

    // Empty pieces are kept.
    const std::vector<std::string>& factionAssistArr() const;
    const std::set<std::string>& ExcludeClassDict() const { return rules().classes; }
    const std::set<std::string>& ExcludeJobDict() const { return rules().jobs; }
    const std::set<std::string>& ExcludeSexDict() const { return rules().sexes; }
    HealthRule LifeState() const { return rules().health; }

private:
    struct Rules {
        bool Forbid(const AvatarInfo& unit) const;

        std::set<std::string> classes;
        std::set<std::string> jobs;
        std::set<std::string> sexes;
        HealthRule health;
        bool hitAir = false;
    };

    const Rules& rules() const;
};

}  // namespace Tavrin
