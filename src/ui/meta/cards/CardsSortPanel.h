/*
 * Declares a picker that is given the current order when it opens and reports a choice to
 * CardsPanel, not to its caller.
 */
#pragma once

#include <array>

#include "ui/framework/BasePanel.h"
#include "ui/meta/cards/CardsPanel.h"

namespace Tavrin {

// Chooses the order of the collection.
class CardsSortPanel : public BasePanel {
public:
    using Order = CardsPanel::ECardOrderType;

    static void Show(Order current);

    Order curCardOrderType() const { return curCardOrderType_; }
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [current order]
    void onShow(const PanelArgs& args) override { curCardOrderType_ = args.Get<Order>(0); }

private:
    void Choose(Order order);

    // The size must cover every order, because OnWake looks up a button for each value.
    std::array<engine::Ref<engine::SceneObject>, 4> buttons_;  // By order.
    Order curCardOrderType_ = Order::camp;
};

}  // namespace Tavrin
