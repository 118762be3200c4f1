#pragma once

#include <memory>

#include "battle/units/CombatHeroInfo.h"

namespace Tavrin {

// The battle screen.
// TODO: the panel; only what its callers need so far is here.
class CombatPanel {
public:
    // Null while the screen is not open.
    static CombatPanel* instance() { return nullptr; }

    // Moves the card to its new place.
    void onStateChanged(const std::shared_ptr<CombatHeroInfo>& hero, CombatHeroInfo::State oldState) {}
};

}  // namespace Tavrin
