/*
 * Shows one banner for each camp, and a click on one has the formation screen create a formation
 * of that camp.
 */
#include "ui/meta/formation/ChooseCampPanel.h"

#include <array>

#include "data/records/unit/CampInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/formation/FormationPanel.h"

namespace Tavrin {

ENGINE_COMPONENT(ChooseCampPanel);

void ChooseCampPanel::Describe(engine::Fields& fields) {
    fields("gridCamp", gridCamp_);
}

void ChooseCampPanel::OnWake() {
    using enum ECampType;
    // Sets both the number and the order of the banners. A camp added here also needs a sprite
    // name and a text under "UI.camp." plus its enum name.
    constexpr std::array kCamps = {wei, shu, wu, jin, qun, all};
    campGridMgr_.init(gridCamp_);
    campGridMgr_.setCount(kCamps.size());
    for (int i = 0; i < std::ssize(kCamps); ++i) campGridMgr_.Item(i).set(kCamps[i]);
}

void ChooseCampPanel::CampItem::set(ECampType camp) {
    const auto banner = findComponent<kit::Sprite>("sprCamp");
    SetSpi(banner, CampInfo::GetCampSpriteNameByECampType(camp));
    // The banner carries only the camp's character, which not every player reads.
    findComponent<kit::Label>("LabCamp")->SetKey("UI.camp." + base::EnumName(camp));
    kit::BindClick(banner, this, [camp] {
        if (const auto screen = FormationPanel::self()) screen->CreateNewCardGroup(camp);
        // Creating the formation opens only a sub-panel inside the formation screen, so the top
        // panel is still this one.
        UIManager::hideTopPanel();
    });
}

}  // namespace Tavrin
