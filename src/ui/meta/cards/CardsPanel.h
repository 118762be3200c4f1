#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

// The player's collection of cards.
// TODO: the screen itself.
class CardsPanel : public BasePanel {
public:
    static void Show() { UIManager::showPanel(PanelDef::Cards); }
};

}  // namespace Tavrin
