#pragma once

#include <array>
#include <string>

#include "systems/SystemBase.h"

namespace Tavrin {

class Spirit;

// Spirits.
// TODO: only what its callers need so far is here.
class SystemSpirit : public SystemBase {
public:
    void OnSpiritExpUpdate() {}
    int GetMaxSpiritLevel(int heroLevel) const { return heroLevel; }  // TODO: from the hero's level row
    bool CanEquipMagic(const Spirit* spirit, const std::string& magicId) const { return false; }  // TODO

    std::array<std::string, 3> SpiritSlot;
};

}  // namespace Tavrin
