#include "ui/framework/widgets/ItemValue.h"

#include "base/Text.h"
#include "data/store/Tables.h"
#include "engine/resources/Fields.h"
#include "player/records/ItemInstInfo.h"
#include "ui/framework/widgets/UILabelBlink.h"

namespace Tavrin {

namespace {

constexpr std::string_view kStockTable = "ItemInst";

}  // namespace

ENGINE_COMPONENT(ItemValue);

void ItemValue::Describe(engine::Fields& fields) {
    fields("ItemName", ItemName);
}

// It listens to the whole stock, since the item's record does not exist until the player first gets one.
void ItemValue::OnEnable() {
    Tables::registClearTableNotify(kStockTable, {this, &ItemValue::notifyRefresh});
    Refresh(false);
}

void ItemValue::OnDisable() {
    Tables::unregistClearTableNotify(kStockTable, {this, &ItemValue::notifyRefresh});
}

void ItemValue::Refresh(bool blink) {
    GetComponent<UILabelBlink>()->setInt(ItemInstInfo::GetItemCount(base::Trim(ItemName)), blink);
}

}  // namespace Tavrin
