/*
 * Runs the dialog that feeds experience items to one hero while an item cell is held. A press in a
 * cell goes to the panel, which remembers the item's name, starts a repeating call and uses one
 * item at once. UseExpItem rechecks stock and level on every call and ends the repetition itself
 * when either rules out another item. Each cell follows the stock row of its item, which is how
 * its count is redrawn after feeding.
 */
#include "ui/meta/cards/CardExpUpPanel.h"

#include <array>

#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/save/SaveTransaction.h"
#include "ui/framework/ClientMessage.h"
#include "ui/framework/Fill.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/items/IconItem.h"

namespace Tavrin {
namespace {

// The order here is the order of the cells, and each name must match a row name in the item table,
// or its cell stays hidden.
constexpr std::array kExpItemNames = {"shinianzhenlu", "bainianzhenlu", "qiannianzhenlu", "wannianzhenlu"};
constexpr float kFeedInterval = 0.2f;

}  // namespace

ENGINE_COMPONENT(CardExpUpPanel);

engine::Ref<CardExpUpPanel> CardExpUpPanel::self() {
    return UIManager::getPanel<CardExpUpPanel>(PanelDef::CardExpUp);
}

void CardExpUpPanel::Show(const std::shared_ptr<HeroInstInfo>& hero) {
    if (hero) UIManager::showPanel(PanelDef::CardExpUp, {hero});
}

void CardExpUpPanel::Describe(engine::Fields& fields) {
    BasePanel::Describe(fields);
    fields("gridExpItems", gridExpItems_);
}

void CardExpUpPanel::OnWake() {
    expItemGridMgr_.init(gridExpItems_);
    // The cells must exist before onShow fills them by index.
    expItemGridMgr_.setCount(std::ssize(kExpItemNames));
}

void CardExpUpPanel::onShow(const PanelArgs& args) {
    hii_ = args.Get<std::shared_ptr<HeroInstInfo>>(0);
    for (int i = 0; i < std::ssize(kExpItemNames); ++i)
        expItemGridMgr_.Item(i).Set(ItemInfo::datasByName()[kExpItemNames[i]]);
}

void CardExpUpPanel::OnExpItemPress(const std::string& itemName) {
    usingExpItem_ = itemName;
    // The repetition is scheduled before the first use because that use may call StopFeeding. In
    // the other order, the cancel would come too early and the timer would start anyway.
    InvokeRepeating(&CardExpUpPanel::UseExpItem, kFeedInterval, kFeedInterval);
    UseExpItem();
}

void CardExpUpPanel::OnExpItemPressCannel(const std::string& itemName) {
    // Letting go of one item doesn't interrupt another that has been pressed since.
    if (itemName == usingExpItem_) StopFeeding();
}

void CardExpUpPanel::UseExpItem() {
    const auto stock = ItemInstInfo::byName(usingExpItem_);
    // Stock is checked before level, so an item that has run out stops quietly even when the hero
    // is at the top level.
    if (!hii_ || !stock || stock->count() <= 0) return StopFeeding();
    if (hii_->level() >= ConfigInstInfo::HeroMaxLevel()) {
        ClientMessage::show(LocalizationInfo::getText("UI.maxLevel"));
        return StopFeeding();
    }
    // The experience gained and the item spent belong to one transaction, so keep both changes
    // inside it.
    SaveTransaction::Run([&] {
        hii_->addExp(stock->itemInfo()->effectParamInt());
        ItemInstInfo::SetCount(usingExpItem_, stock->count() - 1, true);
    });
}

void CardExpUpPanel::ExpItem::init(engine::SceneObject* cell) {
    GridItem::init(cell);
    iconItem_ = findComponent<IconItem>("ExpItem");
    labelExp_ = findComponent<kit::Label>("LabelExp");
    kit::EventListener::Get(cell->Find("ExpItem/sprFrame")).onPress = {this, &ExpItem::OnPress};
}

void CardExpUpPanel::ExpItem::Set(std::shared_ptr<ItemInfo> item) {
    info_ = std::move(item);
    show(info_ != nullptr);
    // Refresh reads info_ without a check, so a cell without an item must not go on following a
    // row.
    if (!info_) return stock_.Stop();
    stock_.Follow(ItemInstInfo::byName(info_->name()), {this, &ExpItem::Refresh});
    Refresh();
}

void CardExpUpPanel::ExpItem::Refresh() {
    const int count = ItemInstInfo::GetItemCount(info_->name());
    iconItem_->Set(info_, count);
    iconItem_->SetIconGray(count <= 0);
    Fill::SetText(labelExp_, LocalizationInfo::getTextWithParam("UI.card.expGain", {info_->effectParam()}));
}

void CardExpUpPanel::ExpItem::OnPress(engine::SceneObject*, bool pressed) {
    if (pressed) return self()->OnExpItemPress(info_->name());
    self()->OnExpItemPressCannel(info_->name());
}

}  // namespace Tavrin
