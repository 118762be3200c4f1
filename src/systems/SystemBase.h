#pragma once

#include "base/Lifetime.h"

namespace Tavrin {

// Base of the game systems that GameManager holds.
class SystemBase : public base::Tracked {
public:
    virtual ~SystemBase() = default;

    // At log-out.
    virtual void Reset() {}
};

}  // namespace Tavrin
