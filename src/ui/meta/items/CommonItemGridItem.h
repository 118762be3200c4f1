#pragma once

#include <string>

#include "ui/framework/lists/UIScrollViewMgr.h"

namespace Tavrin {

// The common cell of an item, a piece of equipment or a treasure.
class CommonItemGridItem : public UIScrollViewMgr::ExItem {
public:
    void set(const std::string& name, int count, bool canSelect) {
        // TODO: show the item's icon, frame and count.
    }
};

}  // namespace Tavrin
