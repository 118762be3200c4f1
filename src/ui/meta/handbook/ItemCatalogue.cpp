/*
 * Splits a list of records into owned and missing names, fills one grid with each, and moves the
 * missing grid to just below the owned one. Both kinds of item share FillGrids and PlaceMissing
 * and differ only in how the offset is worked out.
 */
#include "ui/meta/handbook/ItemCatalogue.h"

#include "data/records/item/TreasureInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/ScrollView.h"
#include "player/records/EquipInstInfo.h"
#include "player/records/TreasureInstInfo.h"

namespace Tavrin {
namespace {

// Must match the number of columns in the owned grid, or the missing items land at the wrong
// height.
constexpr int kItemsPerLine = 5;
constexpr float kMissingX = 226;
// The template draws the exclusives' grids at this scale.
constexpr float kExclusiveScale = 1.2f;
constexpr float kGapBelowExclusives = 80;
// Counted from the middle of the last owned line.
constexpr float kGapBelowTreasures = 200;

void FillGrid(GridMgr<CommonItemGridItem>& cells, kit::Grid& grid, const std::vector<std::string>& names,
              bool gray) {
    // Hides the whole block around the grid, not just its cells, when there is nothing to list.
    grid.Node().Parent()->SetActive(!names.empty());
    cells.setCount(std::ssize(names));
    for (int index = 0; index < cells.Count(); ++index) {
        cells.Item(index).set(names[index], 0, false);
        cells.Item(index).setGray(gray);
    }
}

}  // namespace

ENGINE_COMPONENT(ItemCatalogue);

void ItemCatalogue::Describe(engine::Fields& fields) {
    fields("View", view_);
    fields("HaveGrid", haveGrid_);
    fields("NoHaveGrid", noHaveGrid_);
}

void ItemCatalogue::OnWake() {
    haveGridMgr_.init(haveGrid_);
    noHaveGridMgr_.init(noHaveGrid_);
}

void ItemCatalogue::ShowExclusives() {
    Names owned, missing;
    for (const auto& piece : EquipmentInfo::listExclusives())
        (EquipInstInfo::byName(piece->name()) ? owned : missing).push_back(piece->name());
    const int lines = FillGrids(owned, missing);
    // With 7 owned pieces and a cell height of 100, there are 2 lines and y is -2 * 100 * 1.2 - 80
    // = -320. With none owned, the missing block moves to the top.
    PlaceMissing(lines == 0 ? 0 : -lines * haveGrid_->CellHeight() * kExclusiveScale - kGapBelowExclusives);
}

void ItemCatalogue::ShowTreasures() {
    Names owned, missing;
    for (const auto& treasure : TreasureInfo::getList())
        (TreasureInstInfo::IsHaveTreasure(treasure->name()) ? owned : missing).push_back(treasure->name());
    const int lines = FillGrids(owned, missing);
    // With 2 lines of height 100, y is (1 - 2) * 100 - 200 = -300; a single line gives -200.
    PlaceMissing(lines == 0 ? 0 : (1 - lines) * haveGrid_->CellHeight() - kGapBelowTreasures);
}

int ItemCatalogue::FillGrids(const Names& owned, const Names& missing) {
    FillGrid(haveGridMgr_, *haveGrid_, owned, false);
    FillGrid(noHaveGridMgr_, *noHaveGrid_, missing, true);
    // Rounds up: 0 items take 0 lines, 5 take 1 and 6 take 2.
    return (haveGridMgr_.Count() + kItemsPerLine - 1) / kItemsPerLine;
}

void ItemCatalogue::PlaceMissing(float y) {
    noHaveGrid_->Node().Parent()->SetLocalPosition({kMissingX, y, 0});
    view_->ResetPosition();
}

}  // namespace Tavrin
