#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// The pop-ups of the spirit system. They have no screens, only their sound.
class SystemUIPopup : public SystemBase {
public:
    void SummonSpirit();
};

}  // namespace Tavrin
