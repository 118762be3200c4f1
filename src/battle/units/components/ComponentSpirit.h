#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "battle/units/AvatarAttr.h"
#include "battle/units/components/ComponentBase.h"

namespace Tavrin {

class Spirit;
class SpiritBag;

// A unit's spirit forms: which one it is in, which would suit its enemy, and the change from one to another.
class ComponentSpirit : public ComponentBase {
public:
    ComponentSpirit();
    ~ComponentSpirit() override;

    bool Initialize(AvatarBase* unit) override;
    void Update() override;

    // Outside a form these give null, empty, 0 or `none`.
    Spirit* CurrentSpirit() const { return current_.get(); }
    std::string CurrentSpiritName() const;
    std::string CurrentReplacedSpiritName() const;
    std::string CurrentSpiritObjId() const;
    int CurrentSpiritId() const;
    eFiveElement GetCurrentSpiritFiveElement() const;
    // The spirit layer of the unit's attributes; an empty map outside a form.
    const std::shared_ptr<AvatarAttr>& CombatAttr() const;
    bool IsInSpirit() const { return current_ != nullptr; }
    bool checkUseSpirit() const;

    SpiritBag* GetSpiritBag() const { return bag_.get(); }
    Spirit* GetSpiritByName(const std::string& name) const;
    bool CanEnterSpirit(const std::string& name) const;
    bool AllSpiritsCanNotEnter() const;
    eSpiritRelation SelfToEnemyRel(const AvatarBase* enemy) const;
    eSpiritRelation EnemyToSelfRel(const AvatarBase* enemy) const;
    // A slotted spirit that overcomes the nearest enemy, else one that it does not overcome; or empty.
    std::string GetSuitableSpirit() const;
    // The awake skills in force, with their levels.
    base::OrderedMap<std::string, int> GetActiveSpiritSkills() const;

    // Casts the skill that turns the unit into the spirit. Returns its cooldown, or 0 when nothing started.
    float UseSpirit(Spirit* spirit);
    float UseSpirit(Spirit* spirit, const std::string& name);
    void SetToDefaultSpirit();
    void EnterSpirit(const std::string& name);
    void EnterSpirit(int id);
    void LeaveSpirit();
    void ReplaceSpirit(const std::string& name);
    void ResumeSpirit();

    // The spirit that the next transform skill turns the unit into.
    std::string ClickSpirit;

private:
    AvatarBase* NearestEnemy() const;
    std::string PickSpirit(const std::vector<std::string>& names) const;
    std::string TransformSkillFor(const Spirit& spirit) const;
    void EnterBoundSpirit();
    void StartUp();
    void OnSpiritAdded();

    std::unique_ptr<SpiritBag> bag_;
    std::shared_ptr<Spirit> current_;
    std::shared_ptr<AvatarAttr> noFormAttr_ = std::make_shared<AvatarAttr>();
    bool checkStart_ = false;
    float delTime_ = 0;
};

}  // namespace Tavrin
