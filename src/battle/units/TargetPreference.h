#pragma once

#include <string>
#include <vector>

#include "data/records/skill/SkillStateInfo.h"
#include "engine/Math.h"

namespace Tavrin {

class AvatarBase;

// Which units a skill keeps when more are in reach than it may hit. It is read from a "selectTarget" cell:
// "random", "hp|v|low", "hp|p|high", "dist|near", "attr|atk|high", "state|coma" and the like.
class TargetPreference {
public:
    // A cell that says nothing known prefers the units that were registered last.
    explicit TargetPreference(const std::string& cell);

    // Drops all but `count` units; the most preferred comes last. Distances are measured from `origin`.
    void Narrow(std::vector<AvatarBase*>& units, size_t count, engine::Vec3 origin) const;

    static void DropRandom(std::vector<AvatarBase*>& units);

private:
    enum class Measure { None, Random, Attribute, HpShare, Distance, State };

    void Prefer(Measure measure, const std::string& word, const char* least, const char* most);
    float MeasureOf(const AvatarBase& unit, engine::Vec3 origin) const;

    Measure measure_ = Measure::None;
    bool prefersMost_ = true;
    std::string attribute_;
    SkillStateInfo::eState state_ = SkillStateInfo::eState::none;
};

}  // namespace Tavrin
