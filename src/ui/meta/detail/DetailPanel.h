#pragma once

#include "data/records/item/ItemInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

// Describes an item or a hero, and where to get it.
// TODO: the screen itself.
class DetailPanel : public BasePanel {
public:
    static void show(const std::shared_ptr<ItemInfo>& item, const std::shared_ptr<AvatarInfo>& unit) {
        UIManager::showPanel(PanelDef::Detail, {item, unit});
    }
};

}  // namespace Tavrin
