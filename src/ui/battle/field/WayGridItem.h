#pragma once

#include "ui/framework/lists/GridItem.h"

namespace Tavrin {

// A cell that marks one lane on the interface.
class WayGridItem : public GridItem {
public:
    void init(engine::SceneObject* cell) override;

    void SetPos(engine::Vec3 position, engine::Vec2 size);
    void ShowTip(bool show);
    bool Enable() const { return enable_; }
    // Disabling also hides the mark.
    void SetEanble(bool enabled);

private:
    engine::Ref<kit::Sprite> wayIcon_;
    bool enable_ = true;
};

}  // namespace Tavrin
