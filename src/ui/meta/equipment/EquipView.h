/*
 * Declares the view that forwards a hero and position to its two sheets and turns button clicks
 * into rank-ups, messages or a shop visit.
 */
#pragma once

#include <memory>

#include "data/records/item/ItemEnums.h"
#include "engine/scene/Component.h"

namespace Tavrin {

class CardAttrPanel;
class EquipRankUpSheet;
class EquipSmeltSheet;
class HeroInstInfo;

// Ranks up and smelts one piece of equipment, inside the hero card screen.
class EquipView : public engine::Component {
public:
    void Set(std::shared_ptr<HeroInstInfo> hero, eEquipPos pos);
    void Refresh();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    // Static, so the message box's callback holds no pointer to the view.
    static void openShop();

    engine::Ref<CardAttrPanel> Screen() const;
    void OnEquipRankUpClick();
    void PlayRankUpEffects();
    void TellWhatIsLacking();
    void OnCloseClick();

    engine::Ref<EquipRankUpSheet> rankUp_;
    engine::Ref<EquipSmeltSheet> smelting_;
    engine::Ref<engine::SceneObject> goBtnEquipRankUp_;
    engine::Ref<engine::SceneObject> goClose_;
    std::shared_ptr<HeroInstInfo> hii_;
    // The value end stands for no position; closing the view sends the same value to the screen.
    eEquipPos curPos_ = eEquipPos::end;
};

}  // namespace Tavrin
