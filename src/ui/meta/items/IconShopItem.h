#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace kit {
class Label;
class Sprite;
}  // namespace kit

namespace Tavrin {

// The face of one offer in the shop. "Prefab/UI/IconShopItem" is a template to start from.
class IconShopItem : public engine::Component {
public:
    // Without an icon name the cell is hidden. `costPerformance` is 1 for a bargain, else 0.
    void Set(std::optional<std::string> iconName, std::string frameName, std::string name, int count,
             int costPerformance, std::string price, const std::string& priceUnit, bool soldOut,
             std::string reqHero);
    void Refresh();
    void SetIconGray(bool gray);

    // The two that a shop listens to: the detail button, and the frame, which buys.
    engine::Ref<kit::Sprite> detail() const { return detail_; }
    engine::Ref<kit::Sprite> costPerformanceFrame() const { return costPerformanceFrame_; }
    bool bSellOut() const { return bSellOut_; }

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<kit::Sprite> icon_;
    engine::Ref<kit::Sprite> iconFrame_;
    engine::Ref<kit::Sprite> detail_;
    engine::Ref<kit::Sprite> priceUnit_;
    engine::Ref<kit::Sprite> costPerformanceFrame_;
    engine::Ref<kit::Label> itemName_;
    engine::Ref<kit::Label> lblCount_;
    engine::Ref<kit::Label> lblPrice_;
    engine::Ref<kit::Label> labelReqHero_;
    engine::Ref<engine::SceneObject> goSellOut_;
    std::optional<std::string> iconName_;
    std::string frameName_;
    std::string locName_;
    std::string reqHero_;
    std::string price_;
    int count_ = 0;
    bool bSellOut_ = false;
};

}  // namespace Tavrin
