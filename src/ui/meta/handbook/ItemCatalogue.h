#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/lists/GridMgr.h"
#include "ui/meta/items/CommonItemGridItem.h"

namespace kit {
class ScrollView;
}

namespace Tavrin {

// A page of the handbook: the owned items of one kind in colour, and below them the missing ones in grey.
class ItemCatalogue : public engine::Component {
public:
    void ShowExclusives();
    void ShowTreasures();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    using Names = std::vector<std::string>;

    // Gives the number of lines that the owned items take.
    int FillGrids(const Names& owned, const Names& missing);
    void PlaceMissing(float y);

    engine::Ref<kit::ScrollView> view_;
    engine::Ref<kit::Grid> haveGrid_;
    engine::Ref<kit::Grid> noHaveGrid_;

    GridMgr<CommonItemGridItem> haveGridMgr_;
    GridMgr<CommonItemGridItem> noHaveGridMgr_;
};

}  // namespace Tavrin
