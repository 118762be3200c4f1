#pragma once

#include <string>

#include "battle/units/BattleEnums.h"
#include "engine/scene/Behaviour.h"

namespace kit {
class Label;
class Sprite;
class Tween;
}  // namespace kit

namespace Tavrin {

// The bar over a battle unit, which shows once the unit is hurt, and the name of the skill that it casts.
// Its template has the sprites "hp/Sprite (Bar)" and, trailing behind it, "hp/Sprite (BarA)".
class HpBar : public engine::Behaviour {
public:
    void init(int max);
    void setMax(int max);
    void setCur(int cur, bool anim);
    int max() const { return max_; }
    int cur() const { return cur_; }

    // Listeners for the unit's events.
    void OnEventAttrChanged(const std::string& key, float value, float lastValue,
                            eAttributeChangeType changeType, float maxValue);
    void onSkillUse(const std::string& skill);

    void Describe(engine::Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    void Bind();
    void Show(kit::Sprite& bar, int value) const;
    void HideSkillName();

    engine::Ref<kit::Label> labelCount_;
    engine::Ref<kit::Label> labelName_;
    engine::Ref<engine::SceneObject> nameObj_;
    engine::Ref<kit::Tween> posTween_;
    engine::Ref<kit::Tween> alphaTween_;
    engine::Ref<engine::SceneObject> hpRoot_;
    engine::Ref<kit::Sprite> sprBar_;
    engine::Ref<kit::Sprite> sprBarA_;
    int max_ = 0;
    int cur_ = 0;
    int pre_ = 0;
    float timer_ = 0;
};

}  // namespace Tavrin
