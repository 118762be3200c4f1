#pragma once

#include <string>

#include "engine/Math.h"
#include "ui/framework/PanelDef.h"

namespace Tavrin {

// The stack of open panels, and the floating messages above them.
class UIManager {
public:
    static void showPanel(PanelDef panel) {
        // TODO: load the panel and push it.
    }

    static PanelDef getTopPanel() {
        // TODO: the top of the stack.
        return PanelDef::None;
    }

    // `ename` names the item whose icon goes with the text.
    static void addPopMsg(const std::string& msg, const std::string& ename, engine::Vec3 pos, bool speed,
                          float interval) {
        // TODO: queue the message.
    }
};

}  // namespace Tavrin
