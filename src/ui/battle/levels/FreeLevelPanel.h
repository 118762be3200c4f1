#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

// Chooses a battle of the free mode.
// TODO: the screen itself.
class FreeLevelPanel : public BasePanel {
public:
    void RefreshBox() {
        // TODO: redraw the award boxes.
    }

    static engine::Ref<FreeLevelPanel> Inst() {
        return UIManager::getPanel<FreeLevelPanel>(PanelDef::FreeLevel);
    }

    void SelectSection(int sectionId) {
        // TODO: show that section.
    }
    void OnChooseFormation() {
        // TODO: take up the default formation.
    }
};

}  // namespace Tavrin
