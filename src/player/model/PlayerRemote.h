#pragma once

#include "player/model/Player.h"

namespace Tavrin {

// Another player in a shared scene, whose unit follows the server's pushes.
class PlayerRemote : public Player {
public:
    // Applies whichever members the push holds.
    void Update(const base::Json& push);

private:
    void UpdateLevel(const base::Json& push);
    void UpdateSpirit(const base::Json& push);
    void UpdateWingLevel(const base::Json& push);
    void UpdateEquipments(const base::Json& push);
    void UpdatePosition(const base::Json& push);
    void UpdateRotation(const base::Json& push);
};

}  // namespace Tavrin
