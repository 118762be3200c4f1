#pragma once

#include <optional>
#include <string>

#include "ui/framework/lists/UIScrollViewMgr.h"

namespace Tavrin {

// Draws one battle on the free mode's map: the flag of its camp, and its stars or the seal of a perfect one.
class BattleInfoGridItem : public UIScrollViewMgr::ExItem {
public:
    void init(engine::SceneObject* cell) override;
    void set(const std::string& battleName);

private:
    void OnSelected();

    engine::Ref<kit::Label> lblName_;
    engine::Ref<kit::Sprite> flag_;
    engine::Ref<kit::Sprite> perfect_;
    engine::Ref<kit::Label> lblStar_;
    engine::Ref<engine::SceneObject> star_;
    std::string battleName_;
    bool canPlay_ = false;
};

// A spot of that map. `locName` is the text key of the chapter title that it stands for.
class BattleInfo : public engine::Component {
public:
    void Refresh();

    void Describe(engine::Fields& fields) override;

private:
    std::string locName_;
    std::optional<BattleInfoGridItem> item_;
};

}  // namespace Tavrin
