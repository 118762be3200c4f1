/*
 * Gives access to an effect row in two ways: getters for the columns with a fixed meaning, and
 * constants with column names for code that looks a column up by name. Some columns have both, so
 * their spelling stands in two places and must change in both. Most getters pass a cell on as
 * text, number or flag, while damageType, DamageTypeEnum, damageSource and
 * GetAddEffectToNormalAttack apply defaults or split the text.
 */
#pragma once

#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "data/records/skill/SkillEnums.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "SkillEffect": a bundle of optional effect columns with their timing.
class SkillEffectInfo : public DataInfo {
public:
    // The damageSource cell is matched against these names, so renaming one changes which cells
    // are recognised.
    BASE_NESTED_ENUM(eEffectDamageSource, none, immed, dot, back, other, self);

    // The columns that the effects read by name.
    static constexpr char skill_FactionAssist[] = "factionAssist";
    // A static constexpr member is implicitly inline, so these arrays need no definition in a
    // source file.
    static constexpr char skill_BreakFaction[] = "breakFaction";
    static constexpr char skillEffect_replaceAvatar[] = "replaceAvatar";
    static constexpr char skillEffect_animation[] = "animation";
    static constexpr char skillEffect_particle[] = "particle";
    static constexpr char skillEffect_summonObject[] = "summonObject";
    static constexpr char skillEffect_attribute[] = "attribute";
    static constexpr char skillEffect_sound[] = "sound";
    static constexpr char skillEffect_pickup[] = "pickup";
    static constexpr char skillEffect_transform[] = "transform";
    // pause() below reads this same column as a flag.
    static constexpr char skillEffect_pause[] = "pause";
    // The column is "animSpeed", shorter than the constant's name; the string is what has to match
    // the table.
    static constexpr char skillEffect_changeAnimSpeed[] = "animSpeed";
    // intervalTime() reads this column as a float, whereas the two times after it are read as text
    // because they hold expressions.
    static constexpr char skillEffect_intervalTime[] = "intervalTime";
    static constexpr char skillEffect_delayTime[] = "delayTime";
    static constexpr char skillEffect_durTime[] = "durTime";
    // damage() returns this column as an expression, while damageCoef() reads the next one as a
    // plain number.
    static constexpr char skillEffect_damage[] = "damage";
    static constexpr char skillEffect_damageCoef[] = "damageCoef";
    static constexpr char skillEffect_force[] = "force";
    static constexpr char skillEffect_rotateForce[] = "rotateForce";
    static constexpr char skillEffect_tmpHealCoef[] = "tmpHealCoef";
    // The constant's name leaves out the ending: the column is "skillDefCoef".
    static constexpr char skillEffect_skillDef[] = "skillDefCoef";
    static constexpr char skillEffect_mutex[] = "mutex";
    static constexpr char skillEffect_mutexGroup[] = "mutexGroup";
    static constexpr char skillEffect_leftCDExpress[] = "leftCDExpress";
    static constexpr char skillEffect_baseCDExpress[] = "baseCDExpress";
    static constexpr char skillEffect_useNewSkill[] = "useNewSkill";
    static constexpr char skillEffect_changeState[] = "changeState";
    static constexpr char skillEffect_gain[] = "gain";
    static constexpr char skillEffect_summon[] = "summon";
    static constexpr char skillEffect_useFaction[] = "useFaction";
    // Holds the same column name as skill_FactionAssist, so renaming the column means changing
    // both constants.
    static constexpr char skillEffect_factionAssist[] = "factionAssist";
    // The column starts with a small letter although the constant's name has a capital after the
    // underscore; the same goes for the other constants written this way.
    static constexpr char skillEffect_Warning[] = "warning";
    static constexpr char skillEffect_EndCreateNewEffect[] = "endCreateNewEffect";
    static constexpr char skillEffect_ScreenWarning[] = "screenWarning";
    static constexpr char skillEffect_MotionBlur[] = "motionBlur";
    static constexpr char skillEffect_CloseEffect[] = "closeEffect";
    static constexpr char skillEffect_buffAttr[] = "buffAttr";
    static constexpr char skillEffect_breakEnd[] = "breakEnd";
    static constexpr char skillEffect_hittedEnd[] = "hittedEnd";
    static constexpr char skillEffect_spiritChange[] = "spiritChange";
    static constexpr char skillEffect_deadEnd[] = "deadEnd";
    static constexpr char skillEffect_sneer[] = "sneer";
    static constexpr char skillEffect_teleport[] = "teleport";
    static constexpr char skillEffect_quickKill[] = "quickKill";
    static constexpr char skillEffect_scaleMotion[] = "scaleMotion";
    static constexpr char skillEffect_hitBack[] = "hitBack";

    static DataMgr<SkillEffectInfo>& datas() { return DataMgr<SkillEffectInfo>::Shared("SkillEffect"); }
    // No key column is passed here, so the index falls back on its default one.
    static DataStrIndex<SkillEffectInfo>& datasByName() {
        return DataStrIndex<SkillEffectInfo>::Shared("SkillEffect");
    }

    // "normal" for an empty cell.
    const std::string& damageType() const;
    // `invalid`, after an error, when the cell names no kind.
    eDamageType DamageTypeEnum() const;
    // Never `none`: that name, an empty cell and (after an error) an unknown name all give `immed`.
    eEffectDamageSource damageSource() const;

    // Expressions.
    const std::string& damage() const { return getStrVal("damage"); }
    // Returned as text because the cell holds an expression, so the caller has to evaluate it
    // before using it as a time.
    const std::string& durTime() const { return getStrVal("durTime"); }
    const std::string& delayTime() const { return getStrVal("delayTime"); }

    const std::string& mutex() const { return getStrVal("mutex"); }
    const std::string& mutexGroup() const { return getStrVal("mutexGroup"); }
    // The raw cell, with entries joined by "#"; GetAddEffectToNormalAttack divides it into names.
    const std::string& addEffectToNormalAttack() const { return getStrVal("addEffectToNormalAttack"); }
    int gain() const { return getIntVal("gain"); }
    // This column has no constant above, so this string is its only spelling in the class.
    int rate() const { return getIntVal("rate"); }
    float damageCoef() const { return getFloatVal("damageCoef"); }
    float intervalTime() const { return getFloatVal("intervalTime"); }
    float teleport() const { return getFloatVal("teleport"); }
    float feiRecover() const { return getFloatVal("feiRecover"); }
    bool pause() const { return getFlagVal("pause"); }

    // Replaces the two lists by the effect names of a cell such as "caster:burn,slow#target:stun".
    void GetAddEffectToNormalAttack(std::vector<std::string>& toCaster,
                                    std::vector<std::string>& toTarget) const;
};

}  // namespace Tavrin
