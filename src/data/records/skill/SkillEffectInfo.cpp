/*
 * Interprets the cells of an effect row that need more than a plain read. The damage kind and
 * source become enum values with a fallback for unknown names, and the effects added to normal
 * attacks are divided between caster and target.
 */
#include "data/records/skill/SkillEffectInfo.h"

#include "base/Text.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"

namespace Tavrin {

const std::string& SkillEffectInfo::damageType() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kDefault = base::EnumName(eDamageType::normal);
    const std::string& cell = getStrVal("damageType");
    return cell.empty() ? kDefault : cell;
}

eDamageType SkillEffectInfo::DamageTypeEnum() const {
    return parsedOnce([this] {
        const std::optional<eDamageType> type = base::ParseEnum<eDamageType>(damageType());
        // An empty cell does not fail here, since damageType() has already replaced it by
        // "normal".
        if (!type)
            DebugManager::LogError(fmt::format("effect {} has unknown damageType {}", name(), damageType()));
        return type.value_or(eDamageType::invalid);
    });
}

SkillEffectInfo::eEffectDamageSource SkillEffectInfo::damageSource() const {
    return parsedOnce([this] {
        const std::string& cell = getStrVal("damageSource");
        const auto source = base::ParseEnum<eEffectDamageSource>(cell);
        // An empty cell stands for the default, so only a name that is present and unknown is
        // reported.
        if (!source && !cell.empty()) {
            DebugManager::LogError(fmt::format("effect {} has unknown damageSource {}", name(), cell));
        }
        return source && source != eEffectDamageSource::none ? *source : eEffectDamageSource::immed;
    });
}

void SkillEffectInfo::GetAddEffectToNormalAttack(std::vector<std::string>& toCaster,
                                                 std::vector<std::string>& toTarget) const {
    // Cleared first, so that a row without such effects leaves no names from an earlier call.
    toCaster.clear();
    toTarget.clear();
    for (const std::string& entry : base::SplitNonEmpty(addEffectToNormalAttack(), '#')) {
        const std::vector<std::string> pieces = base::Split(entry, ':');
        if (pieces.size() != 2) continue;
        // The part before the colon picks the list; an entry with another word there is ignored.
        if (pieces[0] == "caster") Utility::String2Infos_3(pieces[1], toCaster);
        if (pieces[0] == "target") Utility::String2Infos_3(pieces[1], toTarget);
    }
}

}  // namespace Tavrin
