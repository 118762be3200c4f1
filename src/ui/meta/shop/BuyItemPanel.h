#pragma once

#include "data/records/item/ItemInfo.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

// Buys a number of one item.
// TODO: the screen itself.
class BuyItemPanel : public BasePanel {
public:
    static void Show(const std::shared_ptr<ItemInfo>& item) {
        if (item && item->bCanBuy()) UIManager::showPanel(PanelDef::BuyItem, {item});
    }
};

}  // namespace Tavrin
