#pragma once

#include <array>
#include <string>

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

class Spirit;

// Spirits.
// TODO: only what its callers need so far is here.
class SystemSpirit : public SystemBase {
public:
    void OnAddAwakeSkillLevel(const base::Json& reply) {}   // TODO: act on it
    void OnAwakeSpirit(const base::Json& reply) {}          // TODO: act on it
    void OnBindSpirit(const base::Json& reply) {}           // TODO: act on it
    void OnDisciplineSpirit(const base::Json& reply) {}     // TODO: act on it
    void OnEvolutionSpirit(const base::Json& reply) {}      // TODO: act on it
    void OnReqAutoComposeMagic(const base::Json& reply) {}  // TODO: act on it
    void OnReqAutoEquipMagic(const base::Json& reply) {}    // TODO: act on it
    void OnReqComposeMagic(const base::Json& reply) {}      // TODO: act on it
    void OnReqEquipMagic(const base::Json& reply) {}        // TODO: act on it
    void OnReqPromoteSpirit(const base::Json& reply) {}     // TODO: act on it
    void OnSummonSpirit(const base::Json& reply) {}         // TODO: act on it
    void OnUseSpiritExpItem(const base::Json& reply) {}     // TODO: act on it
    void OnSpiritExpUpdate() {}
    int GetMaxSpiritLevel(int heroLevel) const { return heroLevel; }  // TODO: from the hero's level row
    bool CanEquipMagic(const Spirit* spirit, const std::string& magicId) const { return false; }  // TODO

    std::array<std::string, 3> SpiritSlot;
};

}  // namespace Tavrin
