/*
 * Fills a grid with the places an item comes from. Show hands its argument to UIManager and onShow
 * reads it back, so the panel itself stores no item. An item with a mode text gets a single row;
 * otherwise each level from SourceLevels gets one, marked by whether the player can play it.
 */
#include "ui/meta/inventory/ItemSourcePanel.h"

#include "core/DebugManager.h"
#include "data/records/item/ItemInfo.h"
#include "data/records/level/LevelInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/items/ItemRows.h"

namespace Tavrin {

ENGINE_COMPONENT(ItemSourcePanel);

void ItemSourcePanel::SourceItem::Set(const std::string& source, bool open) {
    SetLable(findComponent<kit::Label>("lblName"), source);
    SetSpi(findComponent<kit::Sprite>("sprbOpen"), open ? "p1" : "p2");
}

void ItemSourcePanel::Show(const std::shared_ptr<ItemInfo>& item) {
    if (item) UIManager::showPanel(PanelDef::ItemSource, {item});
}

void ItemSourcePanel::Show(const std::vector<std::shared_ptr<LevelInfo>>& levels) {
    UIManager::showPanel(PanelDef::ItemSource, {levels});
}

void ItemSourcePanel::Describe(engine::Fields& fields) {
    fields("gridSourceItems", gridSourceItems_);
}

void ItemSourcePanel::OnWake() {
    gridMgrSourceItems_.init(gridSourceItems_);
}

void ItemSourcePanel::onShow(const PanelArgs& args) {
    const auto* given = args.Find<std::shared_ptr<ItemInfo>>(0);
    // Argument 0 must hold a non-null item; without one the error is logged and the rows stay as
    // they were.
    if (!given || !*given) return DebugManager::LogError("ItemSourcePanel:ii == null");
    const ItemInfo& item = **given;
    if (!item.getMode().empty()) {
        gridMgrSourceItems_.setCount(1);
        // No level is looked up for a mode text, so its row is shown as open without a check.
        return gridMgrSourceItems_.Item(0).Set(LocalizationInfo::getText(item.getMode()), true);
    }
    const LevelInfo::List levels = SourceLevels(item);
    // The count comes first, so that Item(index) has a row for each level; with no levels the loop
    // fills nothing.
    gridMgrSourceItems_.setCount(std::ssize(levels));
    for (int index = 0; index < std::ssize(levels); ++index) {
        const LevelInfo& level = *levels[index];
        gridMgrSourceItems_.Item(index).Set(LevelInfo::GetLevelNameForSource(level),
                                            SystemLevelInfo::CanPlay(level.name(), ModeOf(level)));
    }
}

}  // namespace Tavrin
