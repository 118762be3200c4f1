/*
 * Shows the month as a grid of days with rewards and lets the player sign in, for baozi where a
 * day has a price. Everything follows the server's date: RefreshView stores it in today_, sizes
 * the grid to the month and maps each cell's collider to its day. A click goes through that map in
 * TryToSignin, which asks about a price if there is one, and Sign then pays and rewards in one
 * transaction and redraws.
 */
#include "ui/meta/signin/SigninPanel.h"

#include "core/AudioMgr.h"
#include "data/records/item/ItemInfo.h"
#include "data/records/meta/SigninInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "player/account/TavrinClientManager.h"
#include "player/records/ItemInstInfoBase.h"
#include "player/save/SaveTransaction.h"
#include "ui/framework/ClientMessage.h"
#include "ui/framework/Fill.h"
#include "ui/framework/MsgBoxOkCancel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

constexpr char kDayTemplate[] = "UI/Signin/Day";
constexpr float kShortageToastSeconds = 2;

// Drops the time of day, so that two readings on the same day compare equal. Empty while the
// server's time is unknown.
std::optional<base::DateTime> ServerDate() {
    const auto now = TavrinClientManager::instance()->GetServerLocalTime();
    return now ? std::optional(now->Date()) : std::nullopt;
}

}  // namespace

ENGINE_COMPONENT(SigninPanel);

void SigninPanel::Describe(engine::Fields& fields) {
    fields("Signed", signed_);
    fields("shine", shine_);
    fields("disconnect", disconnect_);
    fields("normalSign", normalSign_);
    fields("ItemGrid", itemGrid_);
    fields.Method("OnClickMask", this, &SigninPanel::OnClickMask);
}

void SigninPanel::OnWake() {
    itemGridMgr_.init(itemGrid_, kDayTemplate);
}

void SigninPanel::onShow(const PanelArgs& args) {
    CommonItemGridItem::ResetStaticVariable();
    // The handler is static, shared by all cells of this class, so onClose has to clear it or
    // clicks would still reach this panel.
    CommonItemGridItem::OnClick() = {this, &SigninPanel::TryToSignin};
    RefreshView();
}

void SigninPanel::onClose() {
    CommonItemGridItem::OnClick() = nullptr;
}

// Redraws only if the date differs from the one on screen, and tells whether it did. Gaining or
// losing the server's time counts as a change too.
bool SigninPanel::FollowDate() {
    if (ServerDate() == today_) return false;
    RefreshView();
    return true;
}

void SigninPanel::RefreshView() {
    today_ = ServerDate();
    obj2Day_.clear();
    for (const Object& mark : {shine_, normalSign_, signed_}) mark->SetActive(false);
    // Out of its cell, which a longer month would copy.
    shine_->SetParent(&Node(), engine::Keep::Local);
    disconnect_->SetActive(!today_);
    // February of a leap year gives 29 cells; without a server date the grid is empty and the
    // disconnect notice shows instead.
    itemGridMgr_.setCount(today_ ? base::DateTime::DaysInMonth(today_->Year(), today_->Month()) : 0);
    if (!today_) return;

    SigninInstInfo::check2Reset(false);
    SigninInstInfo::ResetState(today_->Day());
    const auto states = SigninInstInfo::StateDict();
    for (const auto& record : SigninInstInfo::datas().All()) {
        if (record->signed_() == today_->Day()) signed_->SetActive(true);
        const int day = record->day();
        // Records for days that the month lacks are passed over, such as day 31 in a month of 30.
        if (day >= 1 && day <= itemGridMgr_.Count()) ShowDay(day, states.at(day));
    }
}

void SigninPanel::ShowDay(int day, SigninInstInfo::eSignInState state) {
    CommonItemGridItem& cell = itemGridMgr_.Item(day - 1);
    Fill::SetText(cell.findComponent<kit::Label>("Date/Label"), day);
    const auto reward = SigninInfo::getSigninItem(day);
    if (!reward) return;
    cell.setForSignin(reward->item(), reward->count(), state);
    obj2Day_[cell.root->Find("collider")] = day;

    // There is one shine, and it goes to the first day in record order that can be signed; later
    // days leave it where it is.
    if (shine_->ActiveSelf() || !SigninInstInfo::canSignin(day)) return;
    shine_->SetParent(cell.root, engine::Keep::Local);
    shine_->SetActive(true);
    normalSign_->SetActive(state == SigninInstInfo::eSignInState::canSign);
}

void SigninPanel::TryToSignin(std::shared_ptr<ItemInfo> reward, engine::SceneObject* clicked) {
    // Brings the grid up to date before the lookup, so the click is judged by today's map. Without
    // a date that map is empty and the click ends below, which is why today_ can be dereferenced
    // afterwards.
    FollowDate();
    const auto found = obj2Day_.find(clicked);
    if (found == obj2Day_.end() || !SigninInstInfo::canSignin(found->second)) return;
    const int day = found->second;
    const int price = SigninInstInfo::signinCost(day, today_->Day());
    if (price <= 0) return Sign(day, 0);

    // The price holds only on the date on which it was asked.
    const auto agree = [this, day, price, asked = today_] {
        // If the question was asked on the 30th and answered after midnight, this moves today_ on,
        // the dates differ and nothing is charged.
        FollowDate();
        if (today_ == asked) Sign(day, price);
    };
    MsgBoxOkCancel::show(LocalizationInfo::getTextWithParam("UI.signin.cost", {std::to_string(price)}),
                         {this, agree});
}

void SigninPanel::Sign(int day, int price) {
    if (!SigninInstInfo::canSignin(day)) return;
    // Not null here: the day comes from obj2Day_, which ShowDay fills only for days that have a
    // reward.
    const auto reward = SigninInfo::getSigninItem(day);
    const bool paid = SaveTransaction::Run([&] {
        // Payment comes first, so a shortage leaves before the day is signed or the reward given.
        if (price > 0 && !ItemInstInfoBase::RemoveItemCount(ItemInfo::baozi, price)) return false;
        SigninInstInfo::signin(day, today_->Day());
        ItemInstInfoBase::AddItemCount(reward->item(), reward->count());
        return true;
    });
    if (!paid)
        return ClientMessage::show(LocalizationInfo::getText("UI.Baozi.NotEnough"), kShortageToastSeconds,
                                   false);
    AudioMgr::playSound("UI/reward");
    RefreshView();
}

void SigninPanel::OnClickMask() {
    UIManager::closePanel(PanelDef::Signin);
}

}  // namespace Tavrin
