#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "player/records/SigninInstInfo.h"
#include "ui/framework/lists/UIScrollViewMgr.h"

namespace Tavrin {

class EquipmentInfo;
class ItemInfo;
class TreasureInfo;

// The common cell of an item, a piece of equipment or a treasure. Its template is "Prefab/UI/CommonItem".
class CommonItemGridItem : public UIScrollViewMgr::ExItem {
public:
    using ClickCallback = base::Delegate<void(std::shared_ptr<ItemInfo>, engine::SceneObject*)>;

    static constexpr char kTemplate[] = "Prefab/UI/CommonItem";

    // While this is set, a click on any cell calls it and selects nothing.
    static ClickCallback& OnClick();
    // What the cells of a recycling list show; the treasures take precedence.
    static std::optional<std::vector<std::shared_ptr<EquipmentInfo>>>& equipments();
    static std::optional<std::vector<std::shared_ptr<TreasureInfo>>>& treasures();
    // Clears the three above, and leaves the selection.
    static void ResetStaticVariable();
    // The one selected cell of all lists, or null.
    static CommonItemGridItem* selected();

    ~CommonItemGridItem() override;

    void init(engine::SceneObject* cell) override;

    // An unknown name or a null row leaves the picture as it is.
    void set(const std::string& itemName, int count, bool canSelect);
    void set(std::shared_ptr<ItemInfo> info, int count, bool canSelect, float scale = 1);
    // A day of the sign-in calendar; only items are rewards there.
    void setForSignin(const std::string& itemName, int count, SigninInstInfo::eSignInState state);
    void setGray(bool gray);

    void Select();
    // Also clears the shared selection when that is another cell's.
    void UnSelect();
    std::pair<std::shared_ptr<ItemInfo>, int> Item() const { return {itemInfo_, count_}; }

protected:
    void onReposition() override;

private:
    void OnClickItem(engine::SceneObject* clicked);

    engine::Ref<kit::Sprite> sprFrame_;
    engine::Ref<engine::SceneObject> sprFrameOfTreasure_;
    engine::Ref<kit::Sprite> sprIcon_;
    engine::Ref<kit::Label> lblName_;
    engine::Ref<kit::Label> lblCount_;
    engine::Ref<kit::Sprite> sprSelected_;
    engine::Ref<kit::Label> lblReqHero_;
    engine::Ref<kit::Sprite> sprResignin_;
    std::shared_ptr<ItemInfo> itemInfo_;
    int count_ = 0;
    bool canSelect_ = false;
};

}  // namespace Tavrin
