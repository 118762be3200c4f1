/*
 * Shows a record as rows of field name and value. refresh copies the fields into kvList_ and gives
 * their number to the scroll list, whose Items read their pair from there by position.
 * Notifications from the table call refresh again, and set moves both the view and the
 * registration to another record.
 */
#include "ui/framework/binding/WidgetValueList.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "data/store/Record.h"
#include "data/store/Tables.h"
#include "engine/Log.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "ui/framework/lists/UIScrollViewMgr.h"

namespace Tavrin {

class WidgetValueList::Item : public UIScrollViewMgr::ExItem {
public:
    void initEx(const PanelArgs& args) override { parentPanel_ = args.Get<WidgetValueList*>(0); }

private:
    void onReposition() override {
        // A row placed past the last pair has nothing to read and keeps its labels as they are.
        if (posIndex() >= std::ssize(parentPanel_->kvList_)) return;
        const auto& [key, value] = parentPanel_->kvList_[posIndex()];
        SetLable(findComponent<kit::Label>("Label(key)"), key);
        SetLable(findComponent<kit::Label>("Label(value)"), value);
    }

    engine::Ref<WidgetValueList> parentPanel_;
};

ENGINE_COMPONENT(WidgetValueList);

void WidgetValueList::Describe(engine::Fields& fields) {
    fields("TableNames", tableName_);
    fields("Index", index_);
    fields.Optional("lblIndex", lblIndex_);
    fields.Optional("lblInput", lblInput_);
    fields("mSvm", list_);
    fields.Method("onGetNewIndex", this, &WidgetValueList::onGetNewIndex);
}

void WidgetValueList::OnStart() {
    // This only registers: the rows are filled by the first notification, or by a call of set or
    // refresh.
    Tables::registNotify(tableName_, index_, {this, &WidgetValueList::refresh});
}

void WidgetValueList::set(int newIndex) {
    // Has to run while index_ still holds the old id, or the registration for that record would
    // remain.
    Tables::unregistNotify(tableName_, index_, {this, &WidgetValueList::refresh});
    index_ = newIndex;
    Tables::registNotify(tableName_, index_, {this, &WidgetValueList::refresh});
    refresh();
}

void WidgetValueList::onGetNewIndex() {
    if (const std::optional<int> typed = base::ParseInt(lblInput_->Text())) set(*typed);
}

void WidgetValueList::refresh() {
    engine::Log::Info(fmt::format("WidgetValueList refresh{}", index_));
    const auto record = Tables::getRecord(tableName_, index_);
    // A missing record leaves the former rows and index label standing.
    if (!record)
        return engine::Log::Error(
            fmt::format("widgetValuelist 无法找到{}的第{}条记录。", tableName_, index_));

    kvList_ = record->getFields();
    // The index has a label of its own below. The filtering comes before the count is set, so that
    // count and positions match the pairs shown.
    std::erase_if(kvList_,
                  [](const auto& pair) { return pair.first == "fullPath" || pair.first == "tindex"; });
    list_->setItemRealCount<Item>(std::ssize(kvList_), {this});
    GridItem::SetLable(lblIndex_, record->getString("tindex"));
}

}  // namespace Tavrin
