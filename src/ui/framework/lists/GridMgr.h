#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/lists/GridItem.h"

namespace kit {
class Grid;
}

namespace Tavrin {

// The part of the grid managers that does not depend on the cell class.
class GridCells {
public:
    GridCells(const GridCells&) = delete;
    GridCells& operator=(const GridCells&) = delete;

    // The cells in use; surplus ones may still be listed after them.
    int Count() const { return count_; }

    void showItemsByIndex(int index, bool show);
    void showAllItems(bool show) { showItem(show ? count_ : 0); }
    // Shows the first `num` cells and hides the others.
    void showItem(int num);

protected:
    using Cell = std::unique_ptr<GridItem>;
    using Object = engine::Ref<engine::SceneObject>;

    explicit GridCells(Cell (*make)()) : make_(make) {}
    ~GridCells() = default;

    // Appends the grid's children that carry cell names, up to the first name that is missing.
    void Adopt(kit::Grid* grid, bool reposition);
    // False, with an error, before init.
    bool BeginResize(int count);
    Object ChildAt(int index) const;
    void Append(engine::SceneObject* cell);
    void ClearCells();

    engine::Ref<kit::Grid> grid_;
    std::vector<Cell> cells_;

private:
    Cell (*make_)();
    bool reposition_ = true;
    int count_ = 0;
};

// Grows by cloning its last cell or a cell template, and hides or destroys the surplus.
class CloningCells : public GridCells {
public:
    void init(kit::Grid* grid, bool reposition = true);
    void init(kit::Grid* grid, const std::string& itemPrefab);
    void init(kit::Grid* grid, const char* itemPrefab) { init(grid, std::string(itemPrefab)); }
    void setCount(int count, bool show = true, bool shouldDelete = false);
    void clearAll();

protected:
    using GridCells::GridCells;

private:
    Object gridItemPrefab_;
};

// For long lists: surplus cells are parked outside the grid and used again.
class ParkingCells : public GridCells {
public:
    void init(kit::Grid* grid, bool reposition = true) { Adopt(grid, reposition); }
    void setCount(int count, bool show = true, bool shouldDelete = false);
    void clearAll() { ClearCells(); }

protected:
    using GridCells::GridCells;

private:
    bool Grow();

    std::vector<Cell> cacheItems_;
};

template <class T, class Cells>
class TypedCells : public Cells {
public:
    TypedCells() : Cells([]() -> std::unique_ptr<GridItem> { return std::make_unique<T>(); }) {}

    // Throws for an index beyond the list.
    T& Item(int index) const { return static_cast<T&>(*this->cells_.at(index)); }

    // Every listed cell, the surplus too.
    std::vector<T*> items() const {
        std::vector<T*> all;
        for (const auto& cell : this->cells_) all.push_back(static_cast<T*>(cell.get()));
        return all;
    }
};

// The cells of one grid, each with an object of the GridItem class T:
//
//     stars_.init(starGrid_, "UI/Cells/Star");
//     stars_.setCount(3);
//     stars_.Item(0).Light();
template <class T>
using GridMgr = TypedCells<T, CloningCells>;

template <class T>
using GridMgrForMassChild = TypedCells<T, ParkingCells>;

}  // namespace Tavrin
