/*
 * Runs two confirmation boxes and sends the player's consent to the server as a remote call. Each
 * box stores what it was opened with, the currency kind in onShow or the index in Pop, and its OK
 * handler reads that value later. So the handlers depend on the latest opening.
 */
#include "ui/framework/PurchaseBoxes.h"

#include <algorithm>
#include <array>

#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "net/rpc/rpc.h"

namespace Tavrin {

ENGINE_COMPONENT(MsgBoxfightshop);
ENGINE_COMPONENT(MsgBoxResign);

void MsgBoxfightshop::Describe(engine::Fields& fields) {
    fields("lbn_content", content_);
    fields("btnOK", btnOK_);
}

void MsgBoxfightshop::OnStart() {
    kit::BindClick(btnOK_, this, &MsgBoxfightshop::OnOkBtn);
}

void MsgBoxfightshop::onShow(const PanelArgs& args) {
    monytype_ = args.Get<int>(0);
    if (monytype_ != kPremiumCurrency) return;
    content_->SetText("你确定花费" + std::to_string(args.Get<int>(1)) + "钻石继续挑战？");
}

void MsgBoxfightshop::OnOkBtn() {
    if (monytype_ == kPremiumCurrency) rpc::Instance().callServerMethod("s_Buyfight", {});
}

int MsgBoxResign::GetResignNeedMoney(int count) {
    constexpr std::array ResignNeedMoneys = {2, 4, 8, 20, 50};
    // The count is clamped to 0 to 4 before it picks a price: 2 gives 8, while 4 and anything
    // above give 50, and a negative count gives 2.
    return ResignNeedMoneys[std::clamp<int>(count, 0, ResignNeedMoneys.size() - 1)];
}

void MsgBoxResign::Describe(engine::Fields& fields) {
    fields("lbl_text_needMoney", price_);
    fields("btn_OK", btnOK_);
    fields("btn_Cannel", btnCancel_);
}

void MsgBoxResign::OnWake() {
    kit::BindClick(btnOK_, this, &MsgBoxResign::OnButtonOkClick);
    kit::BindClick(btnCancel_, this, &MsgBoxResign::OnButtonCannelClick);
}

void MsgBoxResign::Pop(int index, int count) {
    resignIndex_ = index;
    price_->SetText(std::to_string(GetResignNeedMoney(count)));
    Node().SetActive(true);
}

void MsgBoxResign::OnButtonOkClick() {
    rpc::Instance().callServerMethod("s_resign", {resignIndex_});
    // The box closes without looking at any result of the call.
    Node().SetActive(false);
}

void MsgBoxResign::OnButtonCannelClick() {
    Node().SetActive(false);
}

}  // namespace Tavrin
