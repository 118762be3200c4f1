/*
 * Opens the item dialog through UIManager and fills its sheet from the two arguments that come
 * back in onShow.
 */
#include "ui/meta/detail/DetailPanel.h"

#include "engine/resources/Fields.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/detail/ItemSheet.h"

namespace Tavrin {

ENGINE_COMPONENT(DetailPanel);

void DetailPanel::show(const std::shared_ptr<ItemInfo>& item, const std::shared_ptr<AvatarInfo>& unit) {
    UIManager::showPanel(PanelDef::Detail, {item, unit});
}

void DetailPanel::Describe(engine::Fields& fields) {
    fields("sheet", sheet_);
}

void DetailPanel::onShow(const PanelArgs& args) {
    if (args.Size() != 2) return UIManager::hideTopPanel();
    // The unit itself goes no further than this; the sheet learns whether there is one.
    if (const auto item = args.Get<std::shared_ptr<ItemInfo>>(0))
        sheet_->Set(item, args.Get<std::shared_ptr<AvatarInfo>>(1) != nullptr);
}

}  // namespace Tavrin
