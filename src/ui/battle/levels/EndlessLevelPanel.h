#pragma once

#include <string>

namespace Tavrin {

// The screen of the endless mode.
class EndlessLevelPanel {
public:
    static std::string curCamp() {
        // TODO: the camp of the chosen formation.
        return {};
    }
};

}  // namespace Tavrin
