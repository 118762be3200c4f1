#pragma once

#include <vector>

#include "battle/units/BattleEnums.h"
#include "data/records/skill/SkillEnums.h"
#include "engine/scene/Behaviour.h"

namespace kit {
class Label;
class Tween;
}  // namespace kit

namespace Tavrin {

// A floating number of damage or healing. It hands itself back to the pool.
class PopHp : public engine::Behaviour {
public:
    // Damage is negative. The number shows after `delay` seconds.
    void set(int amount, float delay, eAttributeChangeType changeType, eDamageType damageType);

    void Describe(engine::Fields& fields) override;

private:
    void delayActive();
    void delayDeSapwn();

    engine::Ref<kit::Label> labelNormal_;
    engine::Ref<kit::Label> labelCrit_;
    engine::Ref<engine::SceneObject> animNormal_;
    engine::Ref<engine::SceneObject> animCrit_;
    std::vector<engine::Ref<kit::Tween>> tweens_;
};

}  // namespace Tavrin
