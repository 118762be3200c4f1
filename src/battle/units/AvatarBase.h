#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Lifetime.h"
#include "base/OrderedMap.h"
#include "battle/units/AvatarInstInfo.h"
#include "battle/units/AvatarRef.h"
#include "battle/units/BattleEnums.h"
#include "battle/units/components/ComponentMgr.h"
#include "core/Timers.h"
#include "data/records/unit/UnitEnums.h"
#include "engine/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
class SphereCollider;
}  // namespace engine

namespace Tavrin {

class AvatarBehaviour;
class AvatarInfo;
class AvatarViewBehaviour;
class Character;
class MovementAgent;
class PhysicsBehaviour;
class ShadowBehaviour;
class SpawnerBehaviour;
class Spirit;

// One battle unit: a hero, monster, building, npc, item or trap. What it can do lives in its components; the
// unit holds its identity, its links to the scene, and the steps from death to destruction.
//
// A unit can be destroyed in the middle of any call that hurts it. It stays readable afterwards, and a plain
// pointer to it stays good for the rest of the frame; keep it longer through an AvatarRef or AvatarPtr.
class AvatarBase : public base::Tracked, public std::enable_shared_from_this<AvatarBase> {
public:
    using eAvatarType = Tavrin::eAvatarType;
    using eHeroType = Tavrin::eHeroType;
    using eBuildingType = Tavrin::eBuildingType;
    using eMonsterType = Tavrin::eMonsterType;
    using eQuality = Tavrin::eQuality;
    using eGenderType = Tavrin::eGenderType;
    using eZSType = Tavrin::eZSType;

    // Makes, sets up and registers the unit of the row's kind; null for an unknown kind.
    static AvatarPtr AvatarFactory(engine::SceneObject* owner, std::shared_ptr<AvatarInfo> info,
                                   const AvatarInstInfo& instInfo);
    static eAvatarType CastToAvatarType(std::string_view text);
    // True until the unit's scene object or its view is destroyed; a fading corpse is valid.
    static bool IsValid(const AvatarBase* unit) { return unit && unit->behaviour_ && unit->owner_; }
    static bool IsNormalMonsterType(std::string_view subType);

    AvatarBase();
    virtual ~AvatarBase();

    virtual bool NeedCreteComponent(eComponentType type) const;
    void ResetBehaviourComponent();
    // Gives the scene object its contact volume, or fits it to the unit's radius.
    void AddForTrigger();
    void CustomUpdate();
    void PlayAnimation(const std::string& name);

    // Death and removal.
    void OnDead(bool quickly);
    void KillSelf(float liveSeconds);
    void SetAutoRelive() { ++reliveCount; }
    bool Check2AutoRelive();
    // Fades the unit out, then recycles it.
    engine::Routine Dissolve(float keepTime);
    // Fades the unit in.
    engine::Routine onCreateEffect(float keepTime);
    void Recycle();
    void OnDestroy();

    // Identity.
    eAvatarType type() const { return type_; }
    const std::shared_ptr<AvatarInfo>& Data() const { return data_; }
    const AvatarInstInfo& InstData() const { return instData_; }
    const std::string& SubType() const { return subType_; }
    std::string AvatarName() const;
    std::string GetHeroTypeToString() const;
    int wayId() const { return instData_.wayId; }
    eQuality Quality() const { return quality; }
    bool QuickDead() const { return quickDead_; }
    Character* OwnerCharacter() const { return ownerCharacter_.get(); }

    bool IsHero() const { return IsLocalHero() || IsRemoteHero(); }
    bool IsLocalHero() const { return type_ == eAvatarType::hero; }
    bool IsRemoteHero() const { return type_ == eAvatarType::heroremote; }
    bool IsMonster() const { return type_ == eAvatarType::monster; }
    bool IsBuilding() const { return type_ == eAvatarType::building; }
    bool IsItem() const { return type_ == eAvatarType::item; }
    bool IsBoss() const { return IsMonster() && subType_ == "boss"; }
    bool IsGuildPet() const { return IsMonster() && subType_ == "guildpet"; }
    bool IsCoreMonster() const { return IsSuperCoreMonster() || (IsMonster() && subType_ == "core"); }
    bool IsSuperCoreMonster() const { return IsMonster() && subType_ == "supercore"; }
    bool IsNormalMonster() const { return IsMonster() && IsNormalMonsterType(subType_); }
    bool IsHomeBuilding() const { return IsBuilding() && subType_ != "normal"; }
    // Tactic heroes, their ghosts and unbeatable units are nobody's enemy.
    bool CanBeEnemy() const { return canBeEnemy_; }
    bool CanBlock(const AvatarBase* target) const;
    bool IsDead() const;
    bool IsAlive() const { return !IsDead(); }

    // Components; null where the unit's kind has none. Every kind has the first eight.
    ComponentInventory* GetInventoryComponent() const { return components_.Inventory; }
    ComponentAttribute* GetAttrComponent() const { return components_.Attribute; }
    ComponentAI* GetAIComponent() const { return components_.AI; }
    ComponentEvent* GetEventComponent() const { return components_.Event; }
    ComponentState* GetStateComponent() const { return components_.State; }
    ComponentSkill* GetSkillComponent() const { return components_.Skill; }
    ComponentFaction* GetFactionComponent() const { return components_.Faction; }
    ComponentAction* GetActionComponent() const { return components_.Action; }
    ComponentSpirit* GetSpiritComponent() const { return components_.Spirit; }
    ComponentAchieve* GetAchieveComponent() const { return components_.Achieve; }
    ComponentRune* GetRuneComponent() const { return components_.Rune; }
    ComponentController* GetCtrlComponent() const { return components_.Controller; }
    ComponentMgr* GetComponentMgr() { return &components_; }
    MovementAgent* Agent() const;
    bool EnableAgentCollider() const;
    void SetEnableAgentCollider(bool enabled);

    // The scene side. These read as null once the unit is destroyed.
    const engine::Ref<engine::SceneObject>& Owner() const { return owner_; }
    const engine::Ref<AvatarBehaviour>& Behaviour() const { return behaviour_; }
    const engine::Ref<SpawnerBehaviour>& SpawnerB() const { return spawner_; }
    void SetSpawner(engine::Ref<SpawnerBehaviour> spawner) { spawner_ = std::move(spawner); }

    // Where the unit stands, or last stood.
    engine::Vec3 position() const;
    // Where hits land.
    engine::Vec3 hitPosition() const;
    // Where the bars hang: at the model's "title" bone, or without one at the unit's place.
    engine::Vec3 titlePosition() const;
    engine::SceneObject* TitleNode() const;

    // The units that this one summoned, listed by the name of the summoning effect.
    void AddSummonAvatarToDictList(const std::string& effectName, AvatarBase* unit);
    int GetSumAvatarCountBySkillEffectName(const std::string& effectName) const;
    std::vector<AvatarPtr> GetAllSumAvatarList() const;
    void RemoveFirstSummonAvatarFromDictList(const std::string& effectName, bool kill);
    void RemoveSummonAvatarFromDictListByAvatar(const std::string& effectName, AvatarBase* unit, bool kill);
    void KillAllSummonAvatars(bool killByChangeSpirit);

    Timers timers;
    float viewAngle = 360;
    float viewLength = 0;
    bool enableShowView = false;
    int reliveCount = 0;
    eQuality quality = eQuality::none;

    bool IsSummonAvatar = false;
    AvatarPtr masterAvatar;
    bool cankillWhileMasterChangeSpirit = false;

    engine::Ref<PhysicsBehaviour> physicBehaviour;
    engine::Ref<ShadowBehaviour> shadowBehaviour;
    engine::Ref<AvatarViewBehaviour> viewBehaviour;
    engine::Ref<engine::SphereCollider> sphereCollider;

private:
    void Initialize(engine::SceneObject* owner, std::shared_ptr<AvatarInfo> info,
                    const AvatarInstInfo& instInfo, eAvatarType type);
    void BindCharacter();
    void ReadViewCone();
    void OnSpirit(bool bEnter, Spirit* spirit);
    void Revive();
    void PlayDeathSound() const;
    void SetOpacity(float alpha);
    engine::Routine KillAfter(float seconds);

    eAvatarType type_ = eAvatarType::start;
    std::shared_ptr<AvatarInfo> data_;
    AvatarInstInfo instData_;
    std::string subType_;
    bool canBeEnemy_ = true;
    std::shared_ptr<Character> ownerCharacter_;
    ComponentMgr components_;

    engine::Ref<engine::SceneObject> owner_;
    engine::Ref<AvatarBehaviour> behaviour_;
    engine::Ref<SpawnerBehaviour> spawner_;
    mutable engine::Vec3 prevPos_{0, 0, 0};
    mutable engine::Ref<engine::SceneObject> hitNode_;
    mutable engine::Ref<engine::SceneObject> titleNode_;

    base::OrderedMap<std::string, std::vector<AvatarPtr>> summons_;
    bool quickDead_ = false;
    bool killSelf_ = false;
    bool dissolved_ = false;
};

}  // namespace Tavrin
