#pragma once


#include "ui/framework/BasePanel.h"

namespace Tavrin {

// A card's story, attributes and model.
class HeroDetailPanel : public BasePanel {
public:
    void RefreshShare() {
        // TODO: show whether the card has been shared.
    }
};

}  // namespace Tavrin
