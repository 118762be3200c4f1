#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/units/AvatarAttr.h"
#include "battle/units/components/ComponentBase.h"
#include "data/records/skill/SkillEnums.h"

namespace Tavrin {

class AttrInfo;
class CombatCoefInfo;
class Spirit;
struct EffectCasterData;

// A unit's numbers: layers of attributes composed into a total, its element, and the rules by which a hit or
// a heal changes its hit points. The rules are called on the unit that is hit.
class ComponentAttribute : public ComponentBase {
public:
    using eAttrType = Tavrin::eAttrType;
    using eAttributeChangeType = Tavrin::eAttributeChangeType;
    using eFiveElement = Tavrin::eFiveElement;
    using eSpiritRelation = Tavrin::eSpiritRelation;

    bool Initialize(AvatarBase* unit) override;
    void Update() override;
    void OnSpirit(bool bEnter) override;
    void OnPostInit() override;
    void OnSummon() override;
    void OnDestroy() override;

    // Reading. A layer without a map reads as 0 for every key.
    float GetAttr(AttrKey key, eAttrType layer = eAttrType::total) const;
    float GetAttrMax(AttrKey key, eAttrType layer = eAttrType::total) const;
    AvatarAttr& GetAttrTotal() { return *total_; }
    const AvatarAttr& GetAttrTotal() const { return *total_; }
    // The layer's map, or null while it has none.
    AvatarAttr* GetLayer(eAttrType layer) const { return layers_[static_cast<size_t>(layer)].get(); }
    std::vector<std::string> GetAttrKeys() const;
    int GetLevel() const;
    int GetBasePower() const { return BasePower; }
    // Whether a summoned unit may derive this key from its master.
    static bool isRevisabilityValueKey(std::string_view key);
    void ShowDebug() const;

    // Movement speed in battle distance a second; SpeedReal is in world units.
    float Speed() const;
    void SetSpeed(float speed);
    float SpeedReal() const { return Speed() / kBattleDistancePerUnit; }
    void ResetSpeed();

    // Stores a value between 0 and the key's maximum, raises the unit's events and returns the value.
    // The unit may be dead, revived or destroyed when this returns.
    float SetAttr(AttrKey key, float value, eAttributeChangeType changeType,
                  eAttrType layer = eAttrType::total);
    // Adds to a value, as a change that the battle screens are told of.
    float ModifyAttr(AttrKey key, float delta, eAttributeChangeType changeType,
                     eAttrType layer = eAttrType::total, bool showExpreText = true,
                     eDamageType damageType = eDamageType::normal);
    // Zeroes the key in every layer, without events.
    void AttributeReset(AttrKey key);
    void ResetHPMPSP(bool resetHP, bool resetMP, bool resetSP);
    void RecoverMPByWave(int wave);

    // Composition.
    void UpdateTotalAttr();
    static void AddCombatAttr(const AvatarAttr* src, AvatarAttr* target);
    static void MulCombatAttr(const AvatarAttr* src, AvatarAttr* target);
    static void ResetCombatAttr(AvatarAttr& attrs);

    // The avatar layer, which grows with level, star and quality.
    static int calcBaseAtt(int att, int lv, int star);
    AvatarAttr GenAvatarAtt(int lv, int star, int quality, const AttrInfo& formulas) const;
    void UpdateAvatarAtt();
    void UpdateHero(int lv);
    void UpdateMonster(int lv);

    // The level, and the share of it, that the hero reaches by gaining `addExp` in a battle.
    static void GetHeroExp(int addExp, int& newLevel, float& newExpPct);
    static int GetHeroExp();
    static int GetHeroExpByLevel(int level);

    // Elements.
    static eSpiritRelation GetRelation(eFiveElement self, eFiveElement other);
    static eSpiritRelation GetRelation(std::string_view self, std::string_view other);
    // The element that this one overcomes.
    static eFiveElement GetKeFiveElement(eFiveElement element);
    // The element that overcomes this one.
    static eFiveElement GetResistFiveElement(eFiveElement element);
    static eFiveElement FiveElementString2Enum(std::string_view name);
    static bool IsValidFiveElement(std::string_view name);
    static std::string SpiritRelationTypeToString(eSpiritRelation relation);

    eFiveElement FiveElement() const { return element_; }
    void ResetFiveElement(eFiveElement element, bool sendEvent);
    eFiveElement UpdateFiveElement();
    // From now on the unit takes the element of its master whenever that changes.
    void ListenTargetFiveElementChange();
    // The factor that the caster's element gauge puts on a hit.
    static float GetFECoeff(const EffectCasterData& casterData, const AvatarBase* target);
    // Fills the element gauges after a hit.
    static void SetFEValue(AvatarBase* caster, AvatarBase* target, float damage);

    // Damage rules; each returns the hit points removed. Only the general rule can do without a caster.
    float Damage(bool normalSkill, float damageAbs, AvatarBase* caster, const EffectCasterData& casterData);
    float DamageF(float damageCoeff, float damageAbs, AvatarBase* caster, const EffectCasterData& casterData);
    float DamageW(float damageCoeff, float damageAbs, AvatarBase* caster, const EffectCasterData& casterData);
    // True damage: no reduction and no minimum.
    float DamageZ(float damageAbs, AvatarBase* caster);

    // The skill heal; returns the hit points added, which reductions can make negative.
    float Heal(float healBase, AvatarBase* caster, const EffectCasterData& casterData);
    // Heals by a share of the maximum.
    void Heal(float tmphealCoef);
    // Heals by a share of the caster's "atkW".
    void Heal(float addhealCoef, AvatarBase* caster);

    bool CriCheck(const EffectCasterData& casterData, float criCoef) const;
    bool CriCheckTvrn(const EffectCasterData& casterData) const;
    // No attack misses.
    bool HitCheck(AvatarBase* /*caster*/, float /*targetCriCoef*/) const { return true; }
    bool HitCheckTvrn(AvatarBase* /*caster*/, float /*targetCriCoef*/) const { return true; }
    // The share of a hit that heals its caster.
    static float SuckBloodF(const CombatCoefInfo& targetRow, const EffectCasterData& casterData);
    static float SuckBloodW(const CombatCoefInfo& targetRow, const EffectCasterData& casterData);
    void SkillDef(float defCoef, AvatarBase* caster);

    // Damage dealt while in spirit forms.
    void AddDamage(float damage);
    float TotalDamage() const;
    const std::map<int, float>& Damages() const { return damages_; }

    void HpChanged() { hpChangedTime_ = 0; }
    // True for a boss, and for the first query after a change of hit points.
    bool ShowHp();

    // The factor on the life that others steal from this unit.
    float healCoef = 1;
    int BasePower = 0;
    // Values that a summoned unit keeps in place of those derived from its master.
    base::OrderedMap<std::string, float> priorAttr;

private:
    struct FormulaKeys;

    void BindLayer(eAttrType layer, std::shared_ptr<AvatarAttr> attrs);
    void BindMirroredLayers();
    bool GrowAvatarLayer(int lv);
    void AnnounceDeath();
    void OnSpiritPointsSpent();
    void Refill(AttrKey key);
    void AutoRecoverMP();
    void OnTransform(bool entering, Spirit* spirit);
    void FiveElementChangeEventReceiver(AvatarBase* unit, eFiveElement element);
    float FormulaDamage(const FormulaKeys& keys, float coeff, float abs, AvatarBase* caster,
                        const EffectCasterData& casterData);
    void ReportKill(AvatarBase& caster, bool wasDead) const;
    void ReportHp(AvatarBase& caster) const;

    const std::shared_ptr<AvatarAttr> total_ = std::make_shared<AvatarAttr>();
    // Apart from the total, avatar and summon layers, these are the live maps of other components.
    std::array<std::shared_ptr<AvatarAttr>, static_cast<size_t>(eAttrType::end) + 1> layers_{};

    float speed_ = 0;
    eFiveElement element_ = eFiveElement::none;
    bool followsMaster_ = false;
    bool announcingDeath_ = false;
    float hpChangedTime_ = 0.01f;
    bool mpStepPending_ = false;
    float mpStepTimer_ = 0;
    int curSpId_ = 0;
    std::map<int, float> damages_;
};

}  // namespace Tavrin
