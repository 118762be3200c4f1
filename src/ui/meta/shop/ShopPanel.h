#pragma once

#include "base/EnumNames.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

BASE_ENUM(ShopItemCategory, hotSale, resource, equipment);

// Sells bundles of goods.
// TODO: the screen itself.
class ShopPanel : public BasePanel {
public:
    static void Show(ShopItemCategory tab) { UIManager::showPanel(PanelDef::Shop, {tab}); }
};

}  // namespace Tavrin
