/*
 * Keeps one waiting gift on view. OnWake registers Refresh as the client's callback, OnEnable asks
 * the server for gifts while none is held, and each reply passes through Refresh, which rebuilds
 * the item row and keeps the gift's id. A click on the button sends that id back to claim the
 * gift.
 */
#include "ui/meta/handbook/Setting.h"

#include "data/records/item/Items.h"
#include "engine/Log.h"
#include "engine/resources/Fields.h"
#include "engine/web/WebForm.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "player/account/TavrinClientManager.h"
#include "ui/framework/Fill.h"
#include "ui/meta/items/IconItem.h"

namespace Tavrin {
namespace {

// Half the spacing of the item cells, used to centre the row.
constexpr float kHalfCellWidth = 60;

}  // namespace

ENGINE_COMPONENT(Setting);

void Setting::Describe(engine::Fields& fields) {
    fields("labelUserID", labelUserID_);
    fields("goBtnGetActivationCodeItem", goBtnGetActivationCodeItem_);
    fields("gridItems", gridItems_);
}

void Setting::OnWake() {
    kit::BindClick(goBtnGetActivationCodeItem_, this, &Setting::onClickBtnGetActivationCodeItem);
    TavrinClientManager::instance()->ActivationCodeCallback = {this, &Setting::Refresh};
    itemGridMgr_.init(gridItems_);
    // An empty reply puts the view into its empty state until the server answers.
    Refresh({});
}

void Setting::OnEnable() {
    RefreshUserID();
    // Asked again each time the page is enabled, but not while a gift is already held.
    if (!holdsGift_) TavrinClientManager::instance()->RequestActivationCodeItem({});
}

void Setting::RefreshUserID() {
    const std::optional<AccountInfo>& account = TavrinClientManager::instance()->account();
    const std::string userID = account ? account->userID : "";
    // Without an account, or with an empty id, the label is hidden.
    Fill::Show(labelUserID_, !userID.empty());
    labelUserID_->SetText(userID);
}

void Setting::Refresh(const base::Json& reply) {
    holdsGift_ = reply.Size() > 0;
    const base::Json gift = reply[0];
    const base::Json goods = gift["Items"];
    // No gift, or one that cannot be read, only empties the view: the row stays where it was.
    if (!goods.IsArray()) {
        goBtnGetActivationCodeItem_->SetActive(false);
        itemGridMgr_.setCount(0);
        uuid_.clear();
        return;
    }
    uuid_ = gift["_id"].AsString();
    engine::Log::Info(uuid_);

    const int count = static_cast<int>(goods.Size());
    itemGridMgr_.setCount(count);
    for (int index = 0; index < count; ++index) {
        const items item{std::string(goods[index]["Name"].AsString()), goods[index]["Count"].AsInt()};
        itemGridMgr_.Item(index).findComponent<IconItem>("ExpItem")->Set(item);
    }
    // The row starts further left the more items it has: 1 item gives x = 0 and 3 give -120, which
    // centres cells 120 wide.
    gridItems_->Node().SetLocalPosition({kHalfCellWidth * (1 - count), 0, 0});
    goBtnGetActivationCodeItem_->SetActive(count > 0);
}

void Setting::onClickBtnGetActivationCodeItem() {
    // The id is empty whenever no readable gift is shown, so no claim is sent then.
    if (uuid_.empty()) return;
    engine::WebForm form;
    form.AddField("ID", uuid_);
    TavrinClientManager::instance()->GetActivationCodeItem(form);
}

}  // namespace Tavrin
