#pragma once

#include <memory>

namespace Tavrin {

class HeroInstInfo;

// Presents a card that the player has just gained.
class NewCardPanel {
public:
    static void show(const std::shared_ptr<HeroInstInfo>& hero) {
        // TODO: show the panel.
    }
};

}  // namespace Tavrin
