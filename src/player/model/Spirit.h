#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "battle/units/BattleEnums.h"
#include "engine/scene/Ref.h"
#include "player/model/GameObjectBase.h"

namespace Tavrin {

class AvatarAttr;
class ItemBag;
class SpiritBag;

// A form that a hero can take, with its own model, skills, attributes and cooldown. It is built from the
// server's record of it and from its static row.
class Spirit : public GameObjectBase, public std::enable_shared_from_this<Spirit> {
public:
    static constexpr int kAwakeSkillCount = 3;
    using AwakeSkillLevels = std::array<int, kAwakeSkillCount>;

    struct SpiritInfo {
        // The values that the screens compare before and after a change; no skill levels and no element.
        SpiritInfo Snapshot() const;
        std::string ToString() const;

        AwakeSkillLevels AwakeSkillLevel{};
        int Level = 0;
        int Exp = 0;
        int Quality = 0;
        int QualityLevel = 0;
        int MaxQuality = 0;
        int MaxStar = 0;
        int Star = 0;
        int Discipline = 0;
        int AwakeTimes = 0;
        eFiveElement FE = eFiveElement::none;
    };

    struct NewExp {
        int exp = 0;
        float expPct = 0;
        int level = 0;
        bool full = false;
    };

    void SetSpiritData(SpiritBag* bag, base::Json staticRow, const base::Json& record, std::string objId);
    void SetSpiritPrevInfo();

    int AwakeTimes() const { return Info.AwakeTimes; }
    // A count above 0 is announced on the global bus.
    void SetAwakeTimes(int times);
    // Awakenings count from 1.
    std::string GetAwakeSkillName(int awakening) const;
    const std::vector<std::string>& ActiveSkillNames() const { return activeSkillNames_; }
    const base::Json& StaticData() const { return staticData_; }
    const std::string& ActiveSpiritName() const;

    // All null until SetSpiritData, the previous ones until SetSpiritPrevInfo.
    const std::shared_ptr<AvatarAttr>& BaseAttr() const { return baseAttr_; }
    const std::shared_ptr<AvatarAttr>& BaseAttrPrev() const { return baseAttrPrev_; }
    const std::shared_ptr<AvatarAttr>& MagicAttr() const { return magicAttr_; }
    const std::shared_ptr<AvatarAttr>& MagicAttrPrev() const { return magicAttrPrev_; }
    const std::shared_ptr<AvatarAttr>& CombatAttr() const { return combatAttr_; }
    float GetBaseAttribute(const std::string& name) const;
    float GetMagicAttribute(const std::string& name) const;
    // Unless `onlySelf`, with what the unit's runes, equipment and formulas add.
    int GetBattlePoint(bool onlySelf) const;

    static float CalcBasePower(int level, int star, int discipline, int mpCost,
                               const AwakeSkillLevels& awakeSkillLevels = {});
    static float CalcMagicPower(const base::Json& magics);
    static float CalcSuitPower(int spId, int quality, int qualityLevel);

    // -1 when the level has no row.
    int GetLevelAttribute(const std::string& name) const;
    int GetThisLevelNeedExp() const { return GetLevelAttribute("exp"); }
    int GetLevelUpNeedExp(int toLevel) const;
    float GetLevelExpPercent() const;
    // Moves the level and experience of `Info` forward, as far as the hero's level allows.
    NewExp GetNewExp(int addExp, int heroLevel);

    int GetDisciplineLimit() const;
    bool IsStarLimit() const { return Info.Star >= staticData_["starMax"].AsInt(); }
    bool CanEvolution() const { return Info.Star < Info.MaxStar; }
    bool EnoughEvolutionItem() const;
    bool CanPromote() const;
    bool CanEquipAny() const;
    bool IsMagicEquip(int slot) const { return EquippedMagicData.contains(slot); }
    static bool CanLevelUpAwakeSkill(int level, const Spirit& spirit) { return spirit.Info.Level >= level; }
    bool CanAddAwakeSkill() const;
    bool CanUseExpItem() const;
    bool CanAwake() const;

    // Into the form and out of it. A dead unit stays in its form.
    bool Enter();
    bool Leave();
    // To another model within the form, and back.
    void Replace(const std::string& name);
    void Resume();
    // Shows the parts of a model that come with the second and third awakening.
    static void AvatarShowAwake(int awakeTimes, engine::SceneObject* model);

    int SpId = 0;
    // Its key in the player's record.
    std::string ObjId;
    std::string SpiritName;
    std::string replacedSpiritName;
    bool IsInSpirit = false;
    SpiritInfo Info;
    SpiritInfo InfoPrev;
    int BattlePoint = 0;
    bool MagicAttack = false;
    // Seconds until the form may be entered again.
    float spiritCD = 0;
    SpiritBag* OwnerBag = nullptr;

    int AwakeTimesLimit = 0;
    // The materials of each awakening.
    std::vector<base::OrderedMap<std::string, int>> AwakeMat;
    // Slot to magic id: what is equipped, and what this quality step asks for.
    std::map<int, int> EquippedMagicData;
    std::map<int, int> RequireMagicData;
    // By star count: the discipline limit, and the item and count that the next star costs.
    std::map<int, int> StarLimit;
    std::map<int, std::pair<std::string, int>> StarUpItemCost;

private:
    void ReadRecord(const base::Json& record);
    void ReadAwakenings();
    void ReadRequiredMagics();
    void ReadStarSteps();
    void ComputeAttributes(const base::Json& record);
    void SetActiveSkillNames();
    const ItemBag* OwnerItems() const;

    static void SwapModels(AvatarBase& unit, engine::SceneObject* hidden, engine::SceneObject* shown);
    void LoadModel(engine::SceneObject* loaded, bool normalEnter);
    void LoadSpiritObject(const std::string& path);
    void OnSpiritObjectLoaded(engine::SceneObject* model, const std::string& path, bool normalEnter);
    void AddTopFlag(engine::SceneObject& model);

    base::Json staticData_;
    std::vector<std::string> activeSkillNames_;
    std::shared_ptr<AvatarAttr> baseAttr_;
    std::shared_ptr<AvatarAttr> baseAttrPrev_;
    std::shared_ptr<AvatarAttr> magicAttr_;
    std::shared_ptr<AvatarAttr> magicAttrPrev_;
    std::shared_ptr<AvatarAttr> combatAttr_;

    engine::Ref<engine::SceneObject> spiritObject_;
    engine::Ref<engine::SceneObject> replacedSpiritObject_;
    bool loadingReplaced_ = false;
    // The model that is wanted now; a load of any other is ignored when it arrives.
    std::string loadingPath_;
};

}  // namespace Tavrin
