#pragma once

#include <memory>
#include <string>

#include "ui/framework/BasePanel.h"

namespace kit {
class Label;
}  // namespace kit

namespace Tavrin {

class AvatarInfo;
class CommonItemGridItem;
class ItemInfo;
class LevelInfo;
class TreasureInfo;

// Describes an item and says where to get it. A click on that line goes there.
class DetailPanel : public BasePanel {
public:
    static void show(const std::shared_ptr<ItemInfo>& item, const std::shared_ptr<AvatarInfo>& unit);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [item, unit or null]
    void onShow(const PanelArgs& args) override;

private:
    void ShowExclusive(const ItemInfo& item);
    void ShowTreasure(const TreasureInfo& treasure);
    void ShowSource(const ItemInfo& item);
    void onClickSourceBtn();

    engine::Ref<engine::SceneObject> detailItem_;
    engine::Ref<engine::SceneObject> more_;
    engine::Ref<kit::Label> descLab_;
    engine::Ref<kit::Label> attrLab_;
    engine::Ref<kit::Label> typeLab_;
    engine::Ref<kit::Label> nameLab_;
    engine::Ref<kit::Label> profLab_;
    engine::Ref<kit::Label> sourceLab_;

    std::shared_ptr<CommonItemGridItem> cgi_;
    engine::Ref<engine::SceneObject> unitCell_;
    // Where the item comes from: the key of a fixed text, or else a level.
    std::string getMode_;
    std::shared_ptr<LevelInfo> liSource_;
};

}  // namespace Tavrin
