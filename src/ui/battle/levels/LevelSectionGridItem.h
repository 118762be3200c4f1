#pragma once

#include <memory>

#include "ui/framework/lists/UIScrollViewMgr.h"

namespace Tavrin {

class LevelInfo;
class Stars;

// The cell of one section in the lists of the story and free screens.
class LevelSectionGridItem : public UIScrollViewMgr::ExItem {
public:
    static constexpr char kTemplate[] = "Prefab/UI/SectionItem";

    void init(engine::SceneObject* cell) override;
    void set(std::shared_ptr<LevelInfo> info, bool selected);
    void Refresh();
    // Takes the mark from whichever cell had it, and tells the screen of the mode being browsed.
    void OnSelected();

private:
    void OnClick();
    void ShowLookOfMode();

    engine::Ref<kit::Sprite> sprSectionBG_;
    engine::Ref<kit::Sprite> sprSelected_;
    engine::Ref<kit::Label> lblName_;
    engine::Ref<kit::Sprite> sprHasBoss_;
    engine::Ref<kit::Sprite> sprSectionType_;
    engine::Ref<Stars> stars_;
    std::shared_ptr<LevelInfo> info_;
};

}  // namespace Tavrin
