#pragma once

#include <span>

#include "base/Delegate.h"
#include "ui/framework/lists/GridMgr.h"

namespace Tavrin {

// The tabs of the bag and of the shop. Its grid holds one cell of the style "goodsTab" to copy.
class TabRow : public base::Tracked {
public:
    // One tab for each text key. `onPick` hears the index of a clicked tab.
    void init(kit::Grid* grid, std::span<const char* const> keys, base::Delegate<void(int)> onPick);
    void ShowOpen(int openIndex);

private:
    struct Tab : GridItem {
        void init(engine::SceneObject* cell) override;

        engine::Ref<kit::Label> labelTypeName;
        engine::Ref<kit::Sprite> sprBg;
    };

    GridMgr<Tab> tabs_;
};

}  // namespace Tavrin
