#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

// Lists the achievements and hands out their rewards.
// TODO: the screen itself.
class AchievementPanel : public BasePanel {
public:
    static void Show() { UIManager::showPanel(PanelDef::Achievement); }
};

}  // namespace Tavrin
