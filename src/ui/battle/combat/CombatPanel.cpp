#include "ui/battle/combat/CombatPanel.h"

#include "base/FirstUse.h"
#include "ui/battle/dialog/CombatReady.h"
#include "ui/battle/dialog/DialogPanel.h"

namespace Tavrin {

// TODO: the bodies.
engine::Ref<CombatPanel> CombatPanel::Inst() {
    return nullptr;
}
void CombatPanel::Describe(engine::Fields&) {}
void CombatPanel::OnWake() {}
void CombatPanel::OnLateUpdate() {}
void CombatPanel::OnDestroy() {}
void CombatPanel::onShow(const PanelArgs&) {}
void CombatPanel::onClose() {}
void CombatPanel::Show() {}
void CombatPanel::Close() {}
engine::Vec3 CombatPanel::WorldToUI(engine::Vec3 point) {
    return point;
}
void CombatPanel::onStateChanged(const std::shared_ptr<CombatHeroInfo>&, CombatHeroInfo::State) {}
void CombatPanel::ResetSpawnTip() {}
void CombatPanel::SetSpawnTipIcon(int, bool) {}
void CombatPanel::SetSpawnTip(const std::vector<int>&, float) {}
void CombatReady::Show() {}
Callback<>& DialogPanel::onExit() {
    return base::FirstUse<Callback<>, DialogPanel>();
}

}  // namespace Tavrin
