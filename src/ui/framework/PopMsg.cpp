/*
 * Shows one message text with an optional item icon; OnWake creates the icon item that set relies
 * on, so set must come after waking.
 */
#include "ui/framework/PopMsg.h"

#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "ui/meta/items/CommonItemGridItem.h"

namespace Tavrin {

ENGINE_COMPONENT(PopMsg);

void PopMsg::Describe(engine::Fields& fields) {
    fields("tItem", tItem_);
    fields("lblMsg", lblMsg_);
    fields.Method("Remove", this, &PopMsg::Remove);
}

void PopMsg::OnWake() {
    item_ = std::make_shared<CommonItemGridItem>();
    item_->init(tItem_);
}

void PopMsg::set(const std::string& msg, const std::string& ename) {
    // For an empty name the icon is only hidden, its item left unchanged.
    item_->show(!ename.empty());
    if (!ename.empty()) item_->set(ename, 0, false);
    lblMsg_->SetText(msg);
}

void PopMsg::Remove() {
    engine::Destroy(&Node());
}

}  // namespace Tavrin
