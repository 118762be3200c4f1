#pragma once

#include <optional>
#include <utility>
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

    // The label that the last `set` shows, and where it starts: null for a change that shows none.
    kit::Label* ShownLabel() const;
    // Moves the shown number from where its template starts it, in this object's space.
    void Shift(engine::Vec3 by);

    void Describe(engine::Fields& fields) override;

private:
    void delayActive();
    void delayDeSapwn();

    engine::Ref<kit::Label> labelNormal_;
    engine::Ref<kit::Label> labelCrit_;
    engine::Ref<engine::SceneObject> animNormal_;
    engine::Ref<engine::SceneObject> animCrit_;
    std::vector<engine::Ref<kit::Tween>> tweens_;
    // Where the template puts the two animations, kept from the first number on.
    std::optional<std::pair<engine::Vec3, engine::Vec3>> homes_;
};

}  // namespace Tavrin
