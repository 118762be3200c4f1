#pragma once

#include <memory>

#include "base/FirstUse.h"
#include "core/Callback.h"

namespace Tavrin {

class HeroInstInfo;

// Presents a card that the player has just gained.
class NewCardPanel {
public:
    // Called once the panel has closed.
    static Callback<>& onExit() { return base::FirstUse<Callback<>, NewCardPanel>(); }

    static void show(const std::shared_ptr<HeroInstInfo>& hero) {
        // TODO: show the panel, and make this call when it closes.
        onExit()();
    }
};

}  // namespace Tavrin
