#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kit {
class Label;
class ProgressBar;
class Sprite;
}  // namespace kit

namespace Tavrin {

class HeroInfo;
class ItemInfo;
struct items;

// An item's icon and frame, with whichever of these its template has: the count that a recipe needs, the
// chosen and can-rank-up marks, and prices. "Prefab/UI/IconItem" is a template to start from.
class IconItem : public engine::Component {
public:
    // A null row or an unknown name hides the icon.
    void Set(const items& needed);
    void Set(std::shared_ptr<ItemInfo> info, int needCount);
    void Set(std::shared_ptr<ItemInfo> info, bool canRankUp, bool chosen);
    // Shows a card that is given as an award, in place of an item.
    void SetCard(const HeroInfo& card);
    void Refresh();
    void SetIconGray(bool gray);
    void SetTotalBuyPrice(int count);
    void SetTotalSellPrice(int count);

    const std::shared_ptr<ItemInfo>& info() const { return info_; }
    int needCount() const { return needCount_; }
    bool bChoose() const { return bChoose_; }
    bool bCanRankUp() const { return bCanRankUp_; }

    void Describe(engine::Fields& fields) override;

    // A click on the frame offers to buy the item.
    bool bCanBuy = false;

protected:
    void OnWake() override;

private:
    void Set(std::shared_ptr<ItemInfo> info, int needCount, bool chosen, bool canRankUp);
    void ShowPicture();
    void ShowNeededCount();
    void ShowChosenMark();
    void ShowPrices();
    void OnBuyClick();

    engine::Ref<kit::Sprite> sprIcon_;
    engine::Ref<kit::Sprite> sprFrame_;
    engine::Ref<kit::Sprite> sprFrame_r_;  // The frame of a rank-up material.
    engine::Ref<engine::SceneObject> sprFrame_treasure_;
    engine::Ref<kit::Label> lblName_;
    engine::Ref<kit::ProgressBar> sliCount_;
    engine::Ref<kit::Label> lblCount_;
    engine::Ref<kit::Sprite> sprCanRankUp_;
    engine::Ref<engine::SceneObject> goChoose_;
    engine::Ref<kit::Sprite> sprChooseMask_;
    engine::Ref<kit::Label> lblNeedCount_;
    engine::Ref<kit::Label> lblSellPrice_;
    engine::Ref<kit::Sprite> sprSellType_;
    engine::Ref<kit::Label> lblBuyPrice_;
    engine::Ref<kit::Sprite> sprBuyType_;
    engine::Ref<kit::Label> lblReqHero_;
    std::shared_ptr<ItemInfo> info_;
    int needCount_ = 0;
    bool bChoose_ = false;
    bool bCanRankUp_ = false;
};

}  // namespace Tavrin
