#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "data/records/unit/UnitEnums.h"
#include "data/store/DataInfo.h"

namespace engine {
class SceneObject;
template <class T>
class Ref;
}  // namespace engine

namespace Tavrin {

// The columns that "Hero" and "Monster" share: one row describes one kind of battle unit or card.
class AvatarInfo : public DataInfo {
public:
    // Infantry, cavalry, archer, scholar, siege machine.
    BASE_NESTED_ENUM(eJob, none, bu, qi, gong, wen, qixie);
    BASE_NESTED_ENUM(eCamp, wei = 1, shu, wu, jin, qun);

    // The row of a hero, monster or building; `start` tries the heroes and then the monsters. Null on a miss.
    static std::shared_ptr<AvatarInfo> GetInfo(std::string_view name, eAvatarType kind);
    // The names of the heroes and monsters that are people (those of either sex), in the language of the
    // texts.
    static std::vector<std::string> PersonNames();

    const std::string& job() const { return getStrVal("job"); }
    const std::string& subType() const { return getStrVal("subType"); }
    const std::string& camp() const { return getStrVal("camp"); }
    const std::string& path() const { return getStrVal("prefab"); }
    const std::string& icon() const { return getStrVal("icon"); }
    const std::string& color() const { return getStrVal("color"); }
    const std::string& type() const { return getStrVal("type"); }
    const std::string& targetClass() const { return getStrVal("class"); }
    const std::string& faction() const { return getStrVal("faction"); }
    const std::string& view() const { return getStrVal("view"); }
    const std::string& agentData() const { return getStrVal("agentData"); }
    const std::string& ai() const { return getStrVal("ai"); }
    const std::string& initBuff() const { return getStrVal("initBuff"); }
    const std::string& skills() const { return getStrVal("skills"); }
    const std::string& globalEffect() const { return getStrVal("globalEffect"); }
    const std::string& equipments() const { return getStrVal("equipments"); }
    const std::string& monsterColor() const { return getStrVal("monsterColor"); }
    const std::string& playerColor() const { return getStrVal("playerColor"); }
    int lifeTime() const { return getIntVal("lifeTime"); }
    int size() const { return getIntVal("size"); }
    int fei() const { return getIntVal("fei"); }
    int quality() const { return getIntVal("quality"); }
    float viewDist() const { return getFloatVal("viewDist"); }
    float height() const { return getFloatVal("height"); }
    float scale() const { return getFloatVal("scale"); }
    bool air() const { return getFlagVal("air"); }
    bool isShadowShow() const { return getFlagVal("isShadowShow"); }
    // An empty cell reads as "area" and "none".
    const std::string& zsType() const;
    const std::string& sex() const;
    // No rule picks such a unit as a target.
    bool unbeatable() const { return getFlagVal("unbeatable") || subType() == "xian"; }

    // A cell that names no value reads as 0. Only heroes have a camp.
    int intJob() const;
    int intCamp() const;
    eAvatarType eType() const;

    // Sprite names; empty where a job or quality has none.
    std::string jobIcon() const;
    std::string qualityBg() const;
    std::string qualityBg_r() const;
    std::string qualityBg_Name() const;
    static std::string getQualityIcon(int quality, std::string_view subType);
    static std::string qualitySmallIcons(eQuality quality);
    // Every kind of card has the same small frames.
    std::string qualitySmallIcon(eHeroType, eQuality quality) const { return qualitySmallIcons(quality); }

    // Shows the unit's model in a slot of a screen, in place of the slot's children. Null without a slot or a
    // template.
    engine::Ref<engine::SceneObject> CreateMesh(engine::SceneObject* slot, int star, int depth) const;
};

}  // namespace Tavrin
