/*
 * Shows a given number of stars by resizing a grid, then layers them by depth and places the grid
 * at its origin or shifted to centre the row.
 */
#include "ui/framework/widgets/Stars.h"

#include "engine/resources/Fields.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Widget.h"

namespace Tavrin {

ENGINE_COMPONENT(Stars);

void Stars::Describe(engine::Fields& fields) {
    fields("StarGrid", starGrid_);
    fields.Optional("StarGridBG", starGridBG_);
    fields("Depth", Depth);
    fields("bCenter", bCenter);
    fields("bReposition", bReposition);
}

void Stars::SetCount(int count) {
    // The exchange returns false just once, so the grid is set up on the first call only.
    if (!std::exchange(adopted_, true)) starGridMgr_.init(starGrid_, bReposition);
    starGridMgr_.setCount(count, true, false);
    for (int i = 0; i < count; ++i)
        starGridMgr_.Item(i).root->GetComponent<kit::Widget>()->SetDepth(Depth + i);

    // There is one gap fewer than stars: 5 stars in cells 40 wide give 40 * 2 = 80, so a
    // horizontal grid moves to x -80.
    const engine::Vec2 half = bCenter ? starGrid_->cellSize * ((count - 1) / 2.0f) : engine::Vec2(0);
    const bool horizontal = starGrid_->direction == kit::Direction::horizontal;
    const engine::Vec3 position = horizontal ? engine::Vec3(-half.x, 0, 0) : engine::Vec3(0, half.y, 0);
    starGrid_->Node().SetLocalPosition(position);
    if (starGridBG_) starGridBG_->Node().SetLocalPosition(position);
}

}  // namespace Tavrin
