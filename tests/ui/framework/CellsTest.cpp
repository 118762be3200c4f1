/*
 * Checks the parts that lists and maps are built from: a grid of named cells, a pool of reusable
 * cells, a draggable layer and a label that flashes when its count changes. Each test builds its
 * nodes from a JSON text with Show, takes the component from them and calls it directly, then
 * reads the nodes to see what changed. CountedCell shares one counter between its cells, so a test
 * sets it to zero just before the step it measures.
 */
#include <gmock/gmock.h>

#include "engine/resources/Fields.h"
#include "kit/UiTest.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "ui/framework/lists/GridMgr.h"
#include "ui/framework/lists/ItemPoolMgr.h"
#include "ui/framework/widgets/RootDrag.h"
#include "ui/framework/widgets/UILabelBlink.h"

namespace Tavrin {
namespace {

using testing::ElementsAre;

// Counts the cells that were dropped.
class CountedCell : public GridItem {
public:
    void clear() override { ++cleared; }
    static inline int cleared = 0;
};

class CellsTest : public kit::UiTest {
protected:
    std::vector<std::string> ShownChildren(const engine::SceneObject& parent) const {
        std::vector<std::string> names;
        for (int i = 0; i < parent.ChildCount(); ++i) {
            const auto child = parent.Child(i);
            if (child->ActiveSelf()) names.push_back(child->Name());
        }
        return names;
    }
};

TEST_F(CellsTest, AGridAdoptsItsNamedCellsClonesMoreAndHidesOrDropsTheSurplus) {
    const auto grid = Show(R"({"Grid": {"cellSize": [100, 100]},
        "children": [{"name": "Item0000"}, {"name": "Item0001"}, {"name": "Item0002"}, {"name": "Item0004"}]})")
                          ->GetComponent<kit::Grid>();
    GridMgr<CountedCell> cells;
    cells.init(grid.Get());
    EXPECT_EQ(cells.Count(), 3) << "the scan stops at the first missing name";

    // Index 3 has no node and is cloned; index 4 finds the Item0004 that the scan did not reach.
    cells.setCount(5);
    EXPECT_EQ(cells.items().size(), 5u);
    EXPECT_EQ(cells.Item(3).root->Name(), "Item0003");
    EXPECT_EQ(cells.Item(4).root, grid->Node().Find("Item0004")) << "a child of that name is used";

    // Count() drops to 1 while items() still holds five cells: with the last flag false, the
    // surplus is hidden and kept.
    cells.setCount(1, true, false);
    EXPECT_EQ(cells.Count(), 1);
    EXPECT_EQ(cells.items().size(), 5u);
    EXPECT_THAT(ShownChildren(grid->Node()), ElementsAre("Item0000"));

    CountedCell::cleared = 0;
    // The count rises from 1 to 2, yet cells are dropped, because what matters is the five still
    // held: 5 - 2 = 3 are cleared. Their nodes leave the grid at once, without a frame passing.
    cells.setCount(2, true, true);
    EXPECT_EQ(cells.items().size(), 2u);
    EXPECT_EQ(CountedCell::cleared, 3);
    EXPECT_EQ(grid->Node().ChildCount(), 2);
}

class PoolCell : public engine::Component {};
ENGINE_COMPONENT(PoolCell);

// A grid whose last cell has gone has nothing to clone: it says so and keeps the cells it holds.
TEST_F(CellsTest, AGridWithNothingToCloneKeepsItsCells) {
    const auto grid = Show(R"({"Grid": {}, "children": [{"name": "Item0000"}, {"name": "Item0001"}]})")
                          ->GetComponent<kit::Grid>();
    GridMgr<CountedCell> cells;
    cells.init(grid.Get());
    engine::DestroyImmediate(grid->Node().Find("Item0001").Get());
    CountedCell::cleared = 0;

    cells.setCount(4);
    EXPECT_THAT(TakeErrors(), ElementsAre("grid item is null"));
    EXPECT_EQ(cells.items().size(), 2u);
    EXPECT_EQ(CountedCell::cleared, 0);
    // Count() is the number asked for and may exceed the cells held, so it is no bound for
    // items(). Index 3 below has no cell, and the call must pass over it.
    EXPECT_EQ(cells.Count(), 4);
    cells.showItemsByIndex(3, false);
    cells.showItemsByIndex(0, false);
    EXPECT_FALSE(cells.Item(0).isShow()) << "a cell it holds still answers";
}

TEST_F(CellsTest, APoolParksItsSurplusAndTakesTheFirstParkedBack) {
    engine::Resources::AddTemplate("PoolCell", base::Json::Parse(R"({"PoolCell": {}})"));
    const auto parent = Show("{}");
    const auto pool = ItemPoolMgr<PoolCell>::CreateItemPool("PoolCell", parent.Get());
    ASSERT_TRUE(pool);
    pool->SetCount(4);
    const engine::Ref<PoolCell> fourth = pool->Item(3);
    pool->SetCount(2);
    EXPECT_FALSE(fourth->Node().ActiveSelf());
    // Going from 4 to 2 parks the fourth cell and then the third. The first parked is therefore
    // the fourth, which comes back at index 2 and is renamed to match its new place.
    pool->SetCount(3);
    EXPECT_EQ(pool->Item(2), fourth);
    EXPECT_EQ(fourth->Node().Name(), "Item0002");
    EXPECT_TRUE(fourth->Node().ActiveSelf());

    engine::Resources::AddTemplate("Bare", base::Json::Parse("{}"));
    // A template that lacks the cell's component gives no pool at all.
    EXPECT_FALSE(ItemPoolMgr<PoolCell>::CreateItemPool("Bare", parent.Get()));
}

// The camera is 1280 wide, so a layer 2000 wide may go from x -720 to 0.
TEST_F(CellsTest, ADraggedLayerStaysWithinItsBoundsAndItsMarkersSayWhichEndsItTouches) {
    const auto map =
        Show(R"({"RootDrag": {"left": 0, "right": 2000, "goRelatedHead": "Head", "goRelatedTail": "Tail"},
        "children": [{"name": "Head"}, {"name": "Tail"}]})");
    const auto layer = map->GetComponent<RootDrag>();
    // Head and Tail in that order. A marker is hidden while the layer touches its end, so both
    // show in between.
    const auto ends = [&] {
        return std::pair(map->Find("Head")->ActiveSelf(), map->Find("Tail")->ActiveSelf());
    };
    // Already at its limit of 0, the layer cannot go 50 further right.
    layer->onDrag(map.Get(), {50, 30});
    EXPECT_EQ(map->LocalPosition().x, 0);
    EXPECT_EQ(ends(), std::pair(false, true));
    layer->onDrag(map.Get(), {-300, 0});
    EXPECT_EQ(map->LocalPosition().x, -300);
    EXPECT_EQ(ends(), std::pair(true, true));
    // -300 - 1000 = -1300 would pass the other limit, so the layer stops at -720.
    layer->onDrag(map.Get(), {-1000, 0});
    EXPECT_EQ(map->LocalPosition().x, -720);
    EXPECT_EQ(ends(), std::pair(true, false));
    EXPECT_EQ(map->LocalPosition().y, 0) << "a horizontal layer keeps its height";
}

TEST_F(CellsTest, ACountFlashesUpOrDownOnlyWhenItChangesOnAShownLabel) {
    const auto label =
        Show(R"({"Label": {}, "UILabelBlink": {"Increase_Color": "#00ff00", "Decrease_Color": "#ff0000"}})");
    const auto blink = label->GetComponent<UILabelBlink>();
    // The colour is read a frame after the change, once the label has been updated.
    const auto colour = [&] {
        Step();
        return label->GetComponent<kit::Label>()->Color();
    };
    blink->setInt(5, true);
    EXPECT_FALSE(blink->isInBlink()) << "the first value only sets the text";
    blink->setInt(7, true);
    EXPECT_EQ(colour(), engine::Color(0, 1, 0, 1));
    Pass(2.1f);
    EXPECT_FALSE(blink->isInBlink());
    EXPECT_EQ(colour(), engine::kWhite);
    blink->setInt(7, true);
    EXPECT_FALSE(blink->isInBlink());
    blink->setInt(3, true);
    EXPECT_EQ(colour(), engine::Color(1, 0, 0, 1));

    // The red flash has run for one frame when the label is hidden, so the last check also needs
    // that flash to have ended.
    label->SetActive(false);
    blink->setInt(9, true);
    label->SetActive(true);
    blink->setInt(9, true);
    EXPECT_FALSE(blink->isInBlink()) << "a value set while hidden is remembered";
}

}  // namespace
}  // namespace Tavrin
