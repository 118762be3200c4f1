/*
 * Fills a scroll list with one row per record of a table. refresh sets the row count, and each
 * Item fetches its record when it is placed, then hands it to the value and command components
 * beneath it. Taps on a row's buttons go back through the manager to onItemClick.
 */
#include "ui/framework/binding/WidgetValueMgr.h"

#include "data/store/Table.h"
#include "data/store/Tables.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Button.h"
#include "ui/framework/binding/ButtonCommand.h"
#include "ui/framework/binding/WidgetValue.h"
#include "ui/framework/lists/UIScrollViewMgr.h"

namespace Tavrin {

class WidgetValueMgr::Item : public UIScrollViewMgr::ExItem {
public:
    void initEx(const PanelArgs& args) override {
        list_ = args.Get<WidgetValueMgr*>(0);
        for (const auto& button : root->GetComponentsInChildren<kit::Button>(true)) {
            kit::BindClick(button, this, &Item::onBtnClick);
        }
    }

private:
    // Ids have to run without gaps from StartIndex: with StartIndex 1, the row at position 4 shows
    // record 5. Worked out at each use, so a reused row reports the record of its present
    // position.
    int RecordId() const { return list_->StartIndex + posIndex(); }
    void onBtnClick(engine::SceneObject* button) { list_->onItemBtnClick(RecordId(), button); }

    void onReposition() override {
        const auto record = Tables::getRecord(list_->TableName, RecordId(), true);
        if (!record) return;
        // No blink here: a row that moves to another record has not seen its value change.
        for (const auto& value : root->GetComponentsInChildren<WidgetValue>(true))
            value->setValue(*record, false);
        for (const auto& command : root->GetComponentsInChildren<WidgetCommand>(true))
            command->setValue(record);
    }

    engine::Ref<WidgetValueMgr> list_;
};

ENGINE_COMPONENT(WidgetValueMgr);

void WidgetValueMgr::Describe(engine::Fields& fields) {
    fields("svmItems", svmItems_);
    fields("TableName", TableName);
    fields("StartIndex", StartIndex);
}

void WidgetValueMgr::refresh() {
    svmItems_->setItemRealCount<Item>(Tables::getTable(TableName, true)->Count(), {this});
}

}  // namespace Tavrin
