#pragma once

#include "player/records/ShopItemInstInfo.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

// Sells bundles of goods.
// TODO: the screen itself.
class ShopPanel : public BasePanel {
public:
    static void Show(ShopItemCategory tab) { UIManager::showPanel(PanelDef::Shop, {tab}); }
};

}  // namespace Tavrin
