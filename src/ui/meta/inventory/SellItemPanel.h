#pragma once

#include <memory>

#include "ui/framework/BasePanel.h"

namespace kit {
class Label;
}

namespace Tavrin {

class IconItem;
class ItemInstInfoBase;

// Sells a number of one item.
class SellItemPanel : public BasePanel {
public:
    static void Show(const std::shared_ptr<ItemInstInfoBase>& stock);

    void Describe(engine::Fields& fields) override;

protected:
    // [stock]
    void onShow(const PanelArgs& args) override;

private:
    // Keeps the count between 1 and the stock.
    void SetCount(int count);
    void OnReduceClick() { SetCount(curCount_ - 1); }
    void OnAddClick();
    void OnMaxClick();
    void OnOKClick();

    engine::Ref<IconItem> item_;
    engine::Ref<kit::Label> labelSellCount_;

    std::shared_ptr<ItemInstInfoBase> itemInst_;
    int curCount_ = 1;
};

}  // namespace Tavrin
