/*
 * Keeps a list of cell objects in step with a grid's children, matched by name: cell i belongs to
 * the child called CellName(i). Adopt takes in the children already there, and setCount then grows
 * or shrinks the list. Without shouldDelete the surplus stays listed, so cells_ can be longer than
 * Count(). With it, CloningCells destroys the surplus and ParkingCells keeps it for the next
 * growth.
 */
#include "ui/framework/lists/GridMgr.h"

#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "kit/widgets/Grid.h"

namespace Tavrin {
namespace {

engine::Ref<engine::SceneObject> CloneCell(const engine::SceneObject& source, kit::Grid& grid, int index) {
    const auto cell = engine::Instantiate(&source, &grid.Node());
    cell->SetName(GridItem::CellName(index));
    return cell;
}

}  // namespace

// The count may run ahead of the cells when there was nothing to clone them from.
void GridCells::showItemsByIndex(int index, bool show) {
    if (index >= 0 && index < count_ && index < std::ssize(cells_)) cells_[index]->show(show);
}

void GridCells::showItem(int num) {
    // Runs over the surplus too, which is how cells beyond the count get hidden.
    for (int index = 0; index < std::ssize(cells_); ++index) cells_[index]->show(index < num);
    if (reposition_ && grid_) grid_->Reposition();
}

void GridCells::Adopt(kit::Grid* grid, bool reposition) {
    grid_ = grid;
    reposition_ = reposition;
    // Stops at the first gap: children Item0000, Item0001 and Item0003 give a count of 2.
    for (count_ = 0; grid_ && ChildAt(count_); ++count_) Append(ChildAt(count_));
}

bool GridCells::BeginResize(int count) {
    if (!grid_) {
        engine::Log::Error("Grid is null, Please init first1");
        return false;
    }
    count_ = std::max(count, 0);
    return true;
}

GridCells::Object GridCells::ChildAt(int index) const {
    return grid_->Node().Find(GridItem::CellName(index));
}

void GridCells::Append(engine::SceneObject* cell) {
    cells_.emplace_back(make_())->init(cell);
}

void GridCells::ClearCells() {
    // The list is emptied before the cells are told, and the scene objects stay under the grid.
    for (const Cell& cell : std::exchange(cells_, {})) cell->clear();
    count_ = 0;
}

void CloningCells::init(kit::Grid* grid, bool reposition) {
    // Adopt only appends, so a second init would otherwise list the same children twice.
    cells_.clear();
    Adopt(grid, reposition);
}

void CloningCells::init(kit::Grid* grid, const std::string& itemPrefab) {
    if (!itemPrefab.empty()) gridItemPrefab_ = engine::Resources::LoadTemplate(itemPrefab);
    init(grid, true);
}

void CloningCells::setCount(int count, bool show, bool shouldDelete) {
    if (!BeginResize(count)) return;
    // Chosen before the loop, so all new cells of one call are copies of the same object. The
    // template is needed only while the list is empty.
    const Object source = cells_.empty() ? gridItemPrefab_ : cells_.back()->root;
    if (!source) return engine::Log::Error("grid item is null");
    for (int index = std::ssize(cells_); index < Count(); ++index) {
        // A child that already bears the name is taken over rather than doubled.
        const Object cell = ChildAt(index) ? ChildAt(index) : CloneCell(*source, *grid_, index);
        cell->SetActive(true);
        Append(cell);
    }
    if (shouldDelete) {
        for (size_t index = Count(); index < cells_.size(); ++index) {
            cells_[index]->clear();
            // Destroyed at once, so that a later growth does not find the old child under its
            // name.
            engine::DestroyImmediate(cells_[index]->root);
        }
        cells_.resize(Count());
    }
    if (show) showAllItems(true);
}

void CloningCells::clearAll() {
    ClearCells();
    gridItemPrefab_ = nullptr;
}

void ParkingCells::setCount(int count, bool show, bool shouldDelete) {
    if (!BeginResize(count)) return;
    while (std::ssize(cells_) < Count()) {
        // Grow fails only when there is no cell at all, listed or parked, so clearing loses none
        // and sets the count back to 0.
        if (!Grow()) return ClearCells();
    }
    if (shouldDelete) {
        for (size_t index = Count(); index < cells_.size(); ++index) {
            // Outside the grid a parked cell is no longer found by ChildAt, so its old name cannot
            // be mistaken for a cell in use.
            cells_[index]->root->SetParent(grid_->Node().Parent());
            cells_[index]->show(false);
            cacheItems_.push_back(std::move(cells_[index]));
        }
        cells_.resize(Count());
    }
    if (show) showAllItems(true);
}

// Adds one cell from the cheapest source: a child with the right name, then a parked cell, then a
// clone of the first.
bool ParkingCells::Grow() {
    const int index = std::ssize(cells_);
    if (const Object child = ChildAt(index)) {
        Append(child);
    } else if (!cacheItems_.empty()) {
        // The cell parked last comes back first, under a new name. After a cut from 5 cells to 2,
        // growing to 3 takes the former Item0004 and calls it Item0002. It stays hidden until
        // setCount shows it.
        const Object parked = cells_.emplace_back(std::move(cacheItems_.back()))->root;
        cacheItems_.pop_back();
        parked->SetName(GridItem::CellName(index));
        parked->SetParent(&grid_->Node());
    } else if (!cells_.empty()) {
        Append(CloneCell(*cells_.front()->root, *grid_, index));
    } else {
        engine::Log::Error("grid item is null");
        return false;
    }
    return true;
}

}  // namespace Tavrin
