#pragma once

#include "data/records/level/LevelInfo.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

// Chooses a battle of the challenge mode.
// TODO: the screen itself.
class ChallengeLevelPanel : public BasePanel {
public:
    static engine::Ref<ChallengeLevelPanel> Inst() {
        return UIManager::getPanel<ChallengeLevelPanel>(PanelDef::ChallengeLevel);
    }

    static void Show(const std::shared_ptr<LevelInfo>& level) {
        UIManager::showPanel(PanelDef::ChallengeLevel, {level});
    }
    void OnChooseFormation() {
        // TODO: take up the default formation.
    }
};

}  // namespace Tavrin
