#pragma once

#include <memory>

#include "base/Delegate.h"
#include "data/records/unit/CardEnums.h"
#include "engine/scene/Component.h"

namespace kit {
class Button;
class Label;
}  // namespace kit

namespace Tavrin {

class CooldownPrice;
class LevelBriefing;
class LevelInfo;

// The page from which a battle starts: the level's briefing, its cooldown, the formation and the start
// button. Its template is "parts/BattlePage".
class BattlePage : public engine::Component {
public:
    void Show(const std::shared_ptr<LevelInfo>& level);
    // Makes the camp's default formation the one that fights. Without one the button stays as it was.
    void TakeUpFormation(ECampType camp);
    void EmptyFormationButton();

    void Describe(engine::Fields& fields) override;

    base::Delegate<void()> onStart;

protected:
    void OnWake() override;

private:
    void OnClickHeroGroup();

    engine::Ref<LevelBriefing> briefing_;
    engine::Ref<CooldownPrice> cooldown_;
    engine::Ref<kit::Button> selectHeroGroupBtn_;
    engine::Ref<kit::Label> labelHeroGroupName_;
    engine::Ref<engine::SceneObject> startLevelBtn_;
    ECampType camp_ = ECampType::all;
};

}  // namespace Tavrin
