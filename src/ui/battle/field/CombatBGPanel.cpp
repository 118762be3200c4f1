/*
 * Keeps the one reference through which the battle's background panel is found, and opens that
 * panel through UIManager. OnWake fills the reference, so Inst has nothing to return until the
 * panel has woken.
 */
#include "ui/battle/field/CombatBGPanel.h"

#include "base/FirstUse.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Layers.h"
#include "ui/battle/field/HpBarBoard.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

ENGINE_COMPONENT(CombatBGPanel);

engine::Ref<CombatBGPanel> CombatBGPanel::Inst() {
    return base::FirstUse<engine::Ref<CombatBGPanel>>();
}

void CombatBGPanel::Show() {
    UIManager::showPanel(PanelDef::CombatBG);
}

void CombatBGPanel::Describe(engine::Fields& fields) {
    fields("hpBars", hpBars_);
}

void CombatBGPanel::OnWake() {
    base::FirstUse<engine::Ref<CombatBGPanel>>() = this;
    // The whole tree is moved, because a layer set on one object would not reach its children.
    Node().SetLayerOfTree(engine::Layers::Index("UIBG"));
}

}  // namespace Tavrin
