/*
 * Offers one button for each order and hands the chosen one to the collection panel before closing
 * itself. Buttons are found by enum value, so their places in Describe must follow the enum.
 */
#include "ui/meta/cards/CardsSortPanel.h"

#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

ENGINE_COMPONENT(CardsSortPanel);

void CardsSortPanel::Show(Order current) {
    UIManager::showPanel(PanelDef::CardsSort, {current});
}

void CardsSortPanel::Describe(engine::Fields& fields) {
    BasePanel::Describe(fields);
    fields("goBtnCamp", buttons_[0]);
    fields("goBtnJob", buttons_[1]);
    fields("goBtnQuality", buttons_[2]);
    fields("goBtnCost", buttons_[3]);
}

void CardsSortPanel::OnWake() {
    for (const Order order : base::EnumValues<Order>())
        kit::BindClick(buttons_.at(static_cast<size_t>(order)), this, [this, order] { Choose(order); });
}

void CardsSortPanel::Choose(Order order) {
    // If the collection is gone the choice is dropped, and this panel still closes.
    if (const auto collection = CardsPanel::self()) collection->SetCardOrderType(order);
    UIManager::closePanel(PanelDef::CardsSort);
}

}  // namespace Tavrin
