#pragma once

#include "ui/framework/lists/GridMgr.h"

namespace Tavrin {

// A row of stars. Its grid holds the first, "Item0000", of which the others are copies.
class Stars : public engine::Component {
public:
    void SetCount(int count);
    void Describe(engine::Fields& fields) override;

    int Depth = 0;
    bool bCenter = false;
    bool bReposition = true;

private:
    engine::Ref<kit::Grid> starGrid_;
    engine::Ref<kit::Grid> starGridBG_;
    GridMgr<GridItem> starGridMgr_;
    bool adopted_ = false;
};

}  // namespace Tavrin
