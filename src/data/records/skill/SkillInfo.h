/*
 * Gives typed access to the skill table, where a skill has a row for each of its levels. Rows are
 * reached through shared stores: an index when the name or id is known, or a walk over the table
 * for other conditions. Most accessors read one column by its name, so a renamed column must be
 * changed here too. The static methods for cooldown and range combine a row with its owner and
 * should be preferred to the raw columns, which hold for some skills only. Target rules come from
 * the base class.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/skill/SkillEnums.h"
#include "data/records/skill/TargetSelectRuleInfo.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

class HeroInstInfo;

// A row of "Skill": one skill at one level.
class SkillInfo : public TargetSelectRuleInfo {
public:
    static DataMgr<SkillInfo>& datas() { return DataMgr<SkillInfo>::Shared("Skill"); }
    // Prefer this or byId() to the Get methods below where the key is known, since those test row
    // after row.
    static DataStrIndex<SkillInfo>& byName() { return DataStrIndex<SkillInfo>::Shared("Skill"); }
    static DataIntIndex<SkillInfo>& byId() { return DataIntIndex<SkillInfo>::Shared("Skill", "id"); }

    // These walk the whole table. The first match, or null.
    static std::shared_ptr<SkillInfo> GetSkillData(std::string_view series, int level);
    // Matches the column "awakeTimes" together with the level; the series plays no part, so the
    // first row in table order wins when several share both numbers.
    static std::shared_ptr<SkillInfo> GetAwakeSkillLevelData(int awakeTimes, int level);
    // Returns every row of the type, so a skill with five levels appears five times. Empty when
    // none match.
    static std::vector<std::shared_ptr<SkillInfo>> GetSkillDataByType(eSkillType type);

    // A skill whose flag is 0 follows its owner's attack speed and attack distance. A missing skill or owner
    // is logged and gives a default.
    static float GetCoolDown(const SkillInfo* info, AvatarBase* owner);
    // The same as GetUseRangeWithSize with both sizes 0.
    static float GetUseRange(const SkillInfo* info, AvatarBase* owner);
    // The sizes count only for a skill whose flag is 0; otherwise the row's useRange is the whole
    // answer.
    static float GetUseRangeWithSize(const SkillInfo* info, AvatarBase* owner, float ownerSize,
                                     float targetSize);

    // The description with its numbers worked out for the hero; without one, each shows as "*".
    std::string GetSkillDesc(HeroInstInfo* hero) const;
    // Forwards to Description, so that numbers here are trimmed by the same rule as there.
    static std::string removeEnd0(std::string number);

    // The cell holds the enumerator's number and is cast without a range check. Reordering
    // eSkillType or inserting a kind in its middle would change the meaning of existing rows.
    eSkillType type() const { return static_cast<eSkillType>(getIntVal("type")); }
    // Shared by the levels of one skill; together with level() it is the key that GetSkillData
    // looks for.
    const std::string& series() const { return getStrVal("series"); }
    int level() const { return getIntVal("level"); }
    // Chooses between the owner's attributes, at 0, and the row's own cooldown and range, at any
    // other value.
    int flag() const { return getIntVal("flag"); }

    // What the screens show.
    const std::string& icon() const { return getStrVal("icon"); }
    // The raw cell. For text to show, describeDone() looks the same column up as local text, and
    // GetSkillDesc also fills in its numbers.
    const std::string& describe() const { return getStrVal("describe"); }
    const std::string& describe1() const { return getStrVal("describe1"); }
    const std::string& describe2() const { return getStrVal("describe2"); }
    std::string describeDone() const { return getLocalText("describe"); }
    bool showUI() const { return getFlagVal("showUI"); }
    bool showName() const { return getFlagVal("showName"); }

    // Learning and awakening.
    int money() const { return getIntVal("money"); }
    int spiritLevel() const { return getIntVal("spiritLevel"); }
    int power() const { return getIntVal("power"); }
    int learnLevel() const { return getIntVal("learnLevel"); }
    int learnCost() const { return getIntVal("learnCost"); }
    int sharedPSkill() const { return getIntVal("sharedPSkill"); }

    // When it is cast, and at what cost.
    int groupid() const { return getIntVal("groupid"); }
    int groupsubid() const { return getIntVal("groupsubid"); }
    int autoUseSkillPrior() const { return getIntVal("autoUseSkillPrior"); }
    const std::string& triggerType() const { return getStrVal("triggerType"); }
    const std::string& triggerValue() const { return getStrVal("triggerValue"); }
    float triggerProbability() const { return getFloatVal("triggerProbability"); }
    int triggerAccumulateCount() const { return getIntVal("triggerAccumulateCount"); }
    // The raw column, which GetCoolDown uses only when flag is not 0. Call that method for the
    // time that really applies to a unit.
    float cooldown() const { return getFloatVal("cooldown"); }
    const std::string& attrCost() const { return getStrVal("attrCost"); }
    const std::string& itemCost() const { return getStrVal("itemCost"); }

    // Whom it reaches.
    const std::string& useFaction() const { return getStrVal("useFaction"); }
    const std::string& breakFaction() const { return getStrVal("breakFaction"); }
    const std::string& targetDist() const { return getStrVal("targetDist"); }
    bool ignoreWay() const { return getFlagVal("ignoreWay"); }
    bool absolutelyHit() const { return getFlagVal("absolutelyHit"); }
    int maxTargets() const { return getIntVal("maxTargets"); }
    // The raw column, which GetUseRange ignores for a skill whose flag is 0.
    float useRange() const { return getFloatVal("useRange"); }

    // The cast and its effects.
    float hitTime() const { return getFloatVal("beforeTime"); }
    float endTime() const { return getFloatVal("afterTime"); }
    int hitPrior() const { return getIntVal("hitPrior"); }
    int hittedPrior() const { return getIntVal("hittedPrior"); }
    bool faceTarget() const { return getFlagVal("faceTarget"); }
    bool lockRot() const { return getFlagVal("lockRot"); }
    const std::string& hitEffectNamesCaster() const { return getStrVal("hitEffectNamesCaster"); }
    const std::string& hitEffectNamesTarget() const { return getStrVal("hitEffectNamesTarget"); }
    const std::string& fireEffectNamesCaster() const { return getStrVal("fireEffectNamesCaster"); }
    const std::string& fireEffectNamesTarget() const { return getStrVal("fireEffectNamesTarget"); }
    float exrCoef1() const { return getFloatVal("exrCoef1"); }
    float exrCoef2() const { return getFloatVal("exrCoef2"); }
};

}  // namespace Tavrin
