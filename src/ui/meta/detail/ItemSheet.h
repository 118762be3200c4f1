#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace kit {
class Label;
}  // namespace kit

namespace Tavrin {

class CommonItemGridItem;
class ItemInfo;
class LevelInfo;
class TreasureInfo;

// Describes an item and says where to get it. A click on that line goes there. Its template is
// "parts/ItemSheet".
class ItemSheet : public engine::Component {
public:
    // It must be showing. `withUnit` adds a card frame to the picture.
    void Set(const std::shared_ptr<ItemInfo>& item, bool withUnit);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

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
