#pragma once

#include <memory>

#include "ui/framework/BasePanel.h"

namespace kit {
class Label;
}

namespace Tavrin {

class IconItem;
class ItemInfo;

// Buys a number of one item.
class BuyItemPanel : public BasePanel {
public:
    // Does nothing for an item that has no price.
    static void Show(const std::shared_ptr<ItemInfo>& item);

    void Describe(engine::Fields& fields) override;

protected:
    // [item]
    void onShow(const PanelArgs& args) override;

private:
    // The count never falls below 1, and for a treasure never rises above it.
    void ChangeCount(int change);
    void OnReduceClick() { ChangeCount(-1); }
    void OnAddClick() { ChangeCount(1); }
    void OnAdd10Click() { ChangeCount(10); }
    void OnOKClick();
    bool PayAndGive() const;
    void OfferShop() const;

    engine::Ref<IconItem> item_;
    engine::Ref<kit::Label> labelCount_;
    engine::Ref<kit::Label> labelBuyCount_;

    std::shared_ptr<ItemInfo> itemInfo_;
    int curCount_ = 1;
};

}  // namespace Tavrin
