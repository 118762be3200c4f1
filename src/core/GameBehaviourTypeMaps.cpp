/*
 * Fills and serves the lookup maps that turn attribute, attack and armour types into icon names
 * and tip texts. Each enum has its own shared TypeTexts instance, which LoadLocalization writes
 * and the getters return by reference. Until LoadLocalization has run, the getters return empty
 * maps.
 */
#include "base/FirstUse.h"
#include "core/GameBehaviour.h"
#include "data/store/LocalizationInfo.h"

namespace Tavrin {
namespace {

// The icons and tips of one kind of attack or armour type.
template <class Type>
struct TypeTexts {
    static TypeTexts& Get() { return base::FirstUse<TypeTexts>(); }

    // The tip is the text of `tipKey`, filled with the text of `tipKey`.`name`.
    static void Add(Type type, const char* icon, const std::string& tipKey, const char* name) {
        Get().icons[type] = icon;
        // With `UI.damageType` and `sharp`, the text of `UI.damageType.sharp` becomes the
        // parameter of the text of `UI.damageType`. Both are resolved here, so a later change of
        // language does not reach a stored tip.
        Get().tips[type] =
            LocalizationInfo::getTextWithParam(tipKey, {LocalizationInfo::getText(tipKey + "." + name)});
    }

    std::map<Type, std::string> icons;
    std::map<Type, std::string> tips;
};

using AttributeTexts = TypeTexts<EAttrType>;
using AttackTexts = TypeTexts<EAttackType>;
using DefenseTexts = TypeTexts<EDefenseType>;

}  // namespace

void GameBehaviour::LoadLocalization() {
    // A filled attribute map stands for the whole load, so a repeated call changes nothing and the
    // tips keep their first texts.
    if (!dicEAttrType2AttrIcon().empty()) return;
    AttributeTexts::Get().icons = {
        {EAttrType::hpMax, "生命"},    {EAttrType::speed, "移速"}, {EAttrType::atkDist, "范围"},
        {EAttrType::atkSpeed, "攻速"}, {EAttrType::atk, "攻击"},   {EAttrType::def, "防御"},
        {EAttrType::cri, "暴击"},      {EAttrType::criB, "免爆"},
    };

    AttackTexts::Add(EAttackType::normal, "伤害类型-普通", "UI.damageType", "normal");
    // The text key need not match the enumerator: puncture reads `sharp`, and build below reads
    // `city`.
    AttackTexts::Add(EAttackType::puncture, "伤害类型-穿刺", "UI.damageType", "sharp");
    AttackTexts::Add(EAttackType::magic, "伤害类型-法术", "UI.damageType", "magic");
    AttackTexts::Add(EAttackType::build, "伤害类型-攻城", "UI.damageType", "city");

    DefenseTexts::Add(EDefenseType::cloth, "护甲类型-布衣", "UI.armorType", "cloth");
    DefenseTexts::Add(EDefenseType::lightArmor, "护甲类型-轻甲", "UI.armorType", "light");
    DefenseTexts::Add(EDefenseType::heavyArmor, "护甲类型-重甲", "UI.armorType", "heavy");
    DefenseTexts::Add(EDefenseType::build, "护甲类型-建筑", "UI.armorType", "building");
}

const std::map<EAttrType, std::string>& GameBehaviour::dicEAttrType2AttrIcon() {
    return AttributeTexts::Get().icons;
}
const std::map<EAttackType, std::string>& GameBehaviour::AttackType2Icon() {
    return AttackTexts::Get().icons;
}
const std::map<EAttackType, std::string>& GameBehaviour::AttackType2Tips() {
    return AttackTexts::Get().tips;
}
const std::map<EDefenseType, std::string>& GameBehaviour::DefenseType2Icon() {
    return DefenseTexts::Get().icons;
}
const std::map<EDefenseType, std::string>& GameBehaviour::DefenseType2Tips() {
    return DefenseTexts::Get().tips;
}

}  // namespace Tavrin
