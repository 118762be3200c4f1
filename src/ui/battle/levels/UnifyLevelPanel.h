#pragma once

#include "ui/framework/BasePanel.h"

namespace Tavrin {

// The screen of the unify mode.
class UnifyLevelPanel : public BasePanel {
public:
    void RefreshBox() {
        // TODO: redraw the award boxes.
    }
};

}  // namespace Tavrin
