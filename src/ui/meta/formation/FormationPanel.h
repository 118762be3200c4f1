#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

// Edits the player's formations.
// TODO: the screen itself.
class FormationPanel : public BasePanel {
public:
    static void show() { UIManager::showPanel(PanelDef::Formation); }
};

}  // namespace Tavrin
